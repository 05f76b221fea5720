/*
 * Shows a season's results without changing its games, on three tabs: one matchday's games, every
 * game of one club, and a cross table of all pairings. The constructor builds the tabs, then joins
 * slider and spin box so that either one picks the matchday, and fills all three tabs once before
 * it shows the tab asked for. The two game lists take their rows from the same export tables that
 * the export callback returns, so what is shown is what is exported. The cross table takes its
 * column widths from its own texts and sets a minimum size kept within screenRoom; printing uses
 * that same grid.
 */
#include "ui/results/ResultsWindow.h"

#include "export/SeasonExports.h"
#include "season/Settings.h"
#include "standings/CrossTable.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ExportActions.h"
#include "ui/common/Fonts.h"
#include "ui/common/SeasonCaption.h"
#include "ui/common/GridPrinting.h"
#include "ui/common/Printing.h"
#include "ui/common/HelpKey.h"
#include "ui/common/WindowStyle.h"

#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace torvio {

namespace {

// Cross-table colours: result cells in light yellow, club headings and the diagonal in light cyan,
// the corner cell in yellow.
const QColor kLightYellow(255, 255, 192);
const QColor kLightCyan(192, 255, 255);
const QColor kYellow(255, 255, 0);

// Every item is top level, so the tree decoration is switched off and a whole row is selected at a
// time.
QTreeWidget* reportView(const QString& name, const QStringList& headers)
{
    auto* view = new QTreeWidget;
    view->setObjectName(name);
    view->setHeaderLabels(headers);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    return view;
}

// Changes only the weight of the item's current font for that column, so its family and size stay.
void setBold(QTreeWidgetItem* item, int column, bool bold)
{
    QFont f = item->font(column);
    f.setBold(bold);
    item->setFont(column, f);
}

} // namespace

ResultsWindow::ResultsWindow(AppState& state, Settings& settings, Dialogs& dialogs, Tab tab,
                             QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmErgebnisse"));
    installHelpKey(*this, HelpTopic::resultsOutput);
    setWindowTitle(QStringLiteral(" Torvio / Ergebnisse"));
    const Season& season = state.season;

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("mnuDatei"));
    file->addAction(QStringLiteral("&Beenden"), this, &QDialog::accept);

    auto* caption = new SeasonCaption(QStringLiteral(" Saison"));
    caption->showSeason(season.seasonFileName);

    // The tabs must be added in the order of the enum Tab (0, 1, 2), because setCurrentIndex(tab),
    // the print button's visibility and the export callback all compare tab indices with those
    // values.
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildMatchdayTab(), QStringLiteral("  Spieltage"));
    m_tabs->addTab(buildTeamTab(), QStringLiteral("  Mannschafts-Ergebnisse"));
    m_tabs->addTab(buildCrossTableTab(), QStringLiteral("  Kreuztabelle"));

    // "Drucken" leaves Alt+D to the menu "Datei".
    m_print = new QPushButton(QStringLiteral("  Drucken"));
    m_print->setObjectName(QStringLiteral("cmdDruck"));
    auto* close = new QPushButton(QStringLiteral("  &Beenden"));
    close->setObjectName(QStringLiteral("cmdBeenden"));
    connect(m_print, &QPushButton::clicked, this, &ResultsWindow::printCrossTable);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(close);
    // setMenuBar puts the menu above all rows of the layout; the stretch factor 1 on the tabs
    // gives them all spare height.
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    // Opening: every tab is filled before the chosen one is shown.
    const int selected = std::max(season.lastPlayedMatchday(), 1);
    // Both bounds are at least 1, so a season with no matchdays, or none played yet, still gets
    // the valid range 1..1 and opens on matchday 1.
    const int last = std::max(season.matchdayCount(), 1);
    m_slider->setRange(1, last);
    m_upDown->setRange(1, last);
    // Only the slider fills the list: the spin box sets the slider, and the slider sets the spin
    // box back under a signal blocker, so one change of either control fills the matchday exactly
    // once.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        const QSignalBlocker block(m_upDown);
        m_upDown->setValue(value);
        fillMatchday(value);
    });
    connect(m_upDown, &QSpinBox::valueChanged, m_slider, &QSlider::setValue);
    // Each club whose short name equals the favourite has its games appended to the club tab at
    // opening, while the chooser still shows no club.
    for (int i = 1; i <= season.teamCount(); ++i) {
        if (!season.favouriteShort.isEmpty() && season.team(i).shortName == season.favouriteShort)
            showTeamResults(i);
    }
    // The lambda was connected after setRange had already moved the slider to 1, so setValue(1)
    // emits nothing; fillMatchday is called directly so that matchday 1 gets filled as well. With
    // selected 5, the signal fills it and this call fills it again.
    m_slider->setValue(selected);
    fillMatchday(selected);
    // The cross table is filled only here, at opening.
    fillCrossTable();

    // Colours and tab fonts of the settings.
    state.foreColour = colourFromNumber(settings.colour(SettingKey::VGColor));
    state.backColour = colourFromNumber(settings.colour(SettingKey::HGColor));
    fillBackground(*this, state.backColour);
    applyTabStyle(*m_tabs, settings, state);

    // The print button is there only for the cross table. The extra setVisible below covers tab 0:
    // the current index is already 0 then, so setCurrentIndex emits no currentChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { m_print->setVisible(index == CrossTable); });
    m_tabs->setCurrentIndex(tab);
    m_print->setVisible(tab == CrossTable);
    // No larger than the screen's room, so that the cross table opens at
    // the size made for it.
    resize(QSize(1000, 640).boundedTo(screenRoom()));
    // Exporting and copying the games or the cross table of the shown tab.
    new ExportActions(*this, dialogs, [this] {
        // Read at the time of export: the club tab exports the chosen club (combo index plus one),
        // the cross table the whole season, any other tab the slider's matchday.
        const Season& season = m_state.season;
        if (m_tabs->currentIndex() == Team)
            return teamResultsExport(season, m_chooser->currentIndex() + 1);
        if (m_tabs->currentIndex() == CrossTable)
            return crossTableExport(season);
        return matchdayResultsExport(season, m_slider->value());
    });
}

QWidget* ResultsWindow::buildMatchdayTab()
{
    auto* page = new QWidget;
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("Frame1"));
    fillBackground(*frame, m_state.windowBackColour);
    auto label = [](const QString& name) {
        auto* l = new QLabel;
        l->setObjectName(name);
        QFont f = designFont(QStringLiteral("Tahoma"), 12);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); padding: 4px;"));
        return l;
    };
    // The three labels share one font and a light-yellow stylesheet background, the same colour as
    // kLightYellow.
    m_number = label(QStringLiteral("lblSptNr"));
    m_date = label(QStringLiteral("lblSptDatum"));
    m_weekday = label(QStringLiteral("lblSptWTag"));
    m_matchdayView = reportView(QStringLiteral("lvSpieltag"),
                                {QStringLiteral("Heim-Mannschaft"), QStringLiteral("Gast-Mannschaft"),
                                 QStringLiteral("Ergebnisse")});
    // Only the two name columns get widths; the result column fills the rest.
    m_matchdayView->setColumnWidth(0, 300);
    m_matchdayView->setColumnWidth(1, 300);
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_number);
    labels->addWidget(m_date);
    labels->addWidget(m_weekday);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(labels);
    frameLayout->addWidget(m_matchdayView);

    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("sldSpieltage"));
    m_slider->setToolTip(QStringLiteral(" Spieltag wählen "));
    m_slider->setTickPosition(QSlider::TicksBelow);
    // A page step of 1 makes a click on the slider's track move one matchday.
    m_slider->setPageStep(1);
    m_upDown = new QSpinBox;
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    m_upDown->setToolTip(QStringLiteral(" Spieltage blättern "));
    auto* caption = new QLabel(QStringLiteral("Spieltag wählen"));
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setStyleSheet(QStringLiteral("font-weight: bold;")); // the page's readable colour
    auto* controls = new QHBoxLayout;
    controls->addWidget(caption);
    controls->addWidget(m_slider, 1);
    controls->addWidget(m_upDown);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame, 1);
    layout->addLayout(controls);
    return page;
}

QWidget* ResultsWindow::buildTeamTab()
{
    auto* page = new QWidget;
    m_chooser = new QComboBox;
    m_chooser->setObjectName(QStringLiteral("cboSaisonteams"));
    m_chooser->setPlaceholderText(QStringLiteral("Mannschaft wählen"));
    m_chooser->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(254, 254, 224); }"));
    m_chooser->setMinimumWidth(260);
    const Season& season = m_state.season;
    // Combo item i - 1 holds club i; the activated handler adds one to map back. The trailing
    // space belongs to the shown text.
    for (int i = 1; i <= season.teamCount(); ++i)
        m_chooser->addItem(season.team(i).longName + QLatin1Char(' '));
    // No current item, so the placeholder shows until the user picks a club.
    m_chooser->setCurrentIndex(-1);
    // activated fires only on a user choice, even on the club already shown; the list is cleared
    // here because showTeamResults only appends.
    connect(m_chooser, &QComboBox::activated, this, [this](int index) {
        m_teamView->clear();
        showTeamResults(index + 1);
    });
    m_teamView = reportView(QStringLiteral("lvMannErg"),
                            {QStringLiteral("Spieltag"), QStringLiteral("Heim-Mannschaft"),
                             QStringLiteral("Gast-Mannschaft"), QStringLiteral("Ergebnis")});
    m_teamView->setColumnWidth(0, 110);
    m_teamView->setColumnWidth(1, 280);
    m_teamView->setColumnWidth(2, 280);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_chooser, 0, Qt::AlignLeft);
    layout->addWidget(m_teamView, 1);
    return page;
}

QWidget* ResultsWindow::buildCrossTableTab()
{
    auto* page = new QWidget;
    // No headers and no editing: row 0 and column 0 of the grid itself hold the club names.
    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFont base = designFont(QStringLiteral("Tahoma"), 8.25);
    m_grid->setFont(base);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_grid);
    return page;
}

void ResultsWindow::fillMatchday(int matchday)
{
    const Season& season = m_state.season;
    // The list is cleared before the range check, so an out-of-range matchday leaves it empty
    // while the labels keep their last texts.
    m_matchdayView->clear();
    if (matchday < 1 || matchday > season.matchdayCount())
        return;
    const QString dateText = season.matchdayDate(matchday);
    // A date that does not parse as dd.MM.yyyy puts the raw text in the weekday label as well.
    const QDate date = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
    m_number->setText(QStringLiteral("%1. Spieltag").arg(matchday));
    m_date->setText(dateText);
    m_weekday->setText(date.isValid() ? longWeekday(date.dayOfWeek()) : dateText);
    // The rows the export builds, so that what is shown is what is exported.
    const ExportTable games = matchdayResultsExport(season, matchday);
    const QString favourite = season.favouriteLong();
    for (std::size_t row = 0; row < games.rows.size(); ++row) {
        auto* item = new QTreeWidgetItem(shownCells(games, row));
        item->setTextAlignment(2, Qt::AlignCenter);
        m_matchdayView->addTopLevelItem(item);
        // Only on rows the export marks as the favourite's: the home and away cells are checked,
        // and a match is bolded and its row selected.
        for (int c = 0; c < 2 && games.isFavouriteRow(row); ++c) {
            if (item->text(c) == favourite) {
                setBold(item, c, true);
                item->setSelected(true);
            }
        }
    }
}

// A club number outside 1..teamCount leaves the list as it is.
void ResultsWindow::showTeamResults(int team)
{
    const Season& season = m_state.season;
    if (team < 1 || team > season.teamCount())
        return;
    // The rows the export builds: home and away games in matchday order, up
    // to the first matchday without a date.
    const ExportTable games = teamResultsExport(season, team);
    const QString name = season.team(team).longName;
    for (std::size_t row = 0; row < games.rows.size(); ++row) {
        auto* item = new QTreeWidgetItem(shownCells(games, row));
        item->setTextAlignment(3, Qt::AlignCenter);
        // Bolds column 1 when the club plays at home and column 2 otherwise, so the club's own
        // name is bold on either side.
        setBold(item, item->text(1) == name ? 1 : 2, true);
        m_teamView->addTopLevelItem(item);
    }
}

void ResultsWindow::fillCrossTable()
{
    const Season& season = m_state.season;
    const int n = season.teamCount();
    // Room for 18 clubs as a minimum; a larger season gets what it needs.
    const int size = std::max(n, 18) + 1;
    // Updates stay off while hundreds of items are made and measured, and come back on once the
    // widths are set.
    m_grid->setUpdatesEnabled(false);
    m_grid->clear();
    m_grid->setRowCount(size);
    m_grid->setColumnCount(size);
    auto cell = [this](int r, int c, const QString& text, const QColor& background, Qt::Alignment alignment) {
        auto* item = new QTableWidgetItem(text);
        // Enabled only: the cells can be neither selected nor edited. An invalid colour keeps the
        // grid's default background.
        item->setFlags(Qt::ItemIsEnabled);
        if (background.isValid())
            item->setBackground(background);
        item->setTextAlignment(alignment);
        m_grid->setItem(r, c, item);
        return item;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    cell(0, 0, crossTableCorner(season), kYellow, left);
    const QString favouriteLong = season.favouriteLong();
    for (int i = 1; i <= n; ++i) {
        QTableWidgetItem* name = cell(i, 0, season.team(i).longName, kLightCyan, left);
        QTableWidgetItem* shortName = cell(0, i, season.team(i).shortName.left(5), kLightCyan, centre);
        QFont bold = m_grid->font();
        bold.setBold(true);
        if (!favouriteLong.isEmpty() && name->text() == favouriteLong)
            name->setFont(bold);
        if (!season.favouriteShort.isEmpty() && shortName->text() == season.favouriteShort)
            shortName->setFont(bold);
    }
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            // Every kind of cell assigns item, so the font and tooltip below always have a cell to
            // go to: results at 10 points, dates and unpaired cells at 8.
            const CrossCell data = crossCell(season, r, c);
            QTableWidgetItem* item = nullptr;
            QFont font = m_grid->font();
            switch (data.kind) {
            case CrossCell::Diagonal:
                item = cell(r, c, data.text, kLightCyan, centre);
                break;
            case CrossCell::Result:
                item = cell(r, c, data.text, kLightYellow, centre);
                font.setPointSize(10);
                break;
            case CrossCell::Date:
            case CrossCell::Unpaired:
                item = cell(r, c, data.text, QColor(), left);
                font.setPointSize(8);
                break;
            }
            item->setFont(font);
            item->setToolTip(crossTableTooltip(season, r, c));
        }
    }
    // The first column holds the season's longest name (in bold, as the
    // favourite stands), the others the longest date of 8 points; the
    // print takes the same widths.
    int nameWidth = 170;
    int cellWidth = 64;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const QTableWidgetItem* item = m_grid->item(r, c);
            // The corner cell is left out, so its text never widens column 0; empty cells are
            // skipped too.
            if (!item || item->text().isEmpty() || (r == 0 && c == 0))
                continue;
            QFont font = item->font();
            if (c == 0)
                font.setBold(true);
            // Each text plus 12 pixels of margin; the widths only ever grow from the starting 170
            // and 64. A bold name that measures 200 px makes column 0 212 px wide.
            const int width = QFontMetrics(font).horizontalAdvance(item->text()) + 12;
            (c == 0 ? nameWidth : cellWidth) = std::max(c == 0 ? nameWidth : cellWidth, width);
        }
    }
    m_grid->setColumnWidth(0, nameWidth);
    for (int c = 1; c < size; ++c)
        m_grid->setColumnWidth(c, cellWidth);
    m_grid->setUpdatesEnabled(true);
    // Room for the whole table of 18 clubs (a larger one scrolls), within
    // the screen. Where it has to scroll, the scroll bars get room of their
    // own and the view ends with a whole column and a whole row, so that no
    // date or result stands cut at the edge of the window as it opens.
    const int frame = 2 * m_grid->frameWidth();
    // The height starts from the first 19 rows (heading and 18 clubs) and the width from 18 club
    // columns.
    const int bar = m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    const QSize limit = screenRoom();
    const int columns = std::min(size - 1, 18);
    int rows = std::min(size, 19);
    int width = frame + nameWidth + columns * cellWidth;
    int height = frame;
    for (int r = 0; r < rows; ++r)
        height += m_grid->rowHeight(r);
    bool across = size - 1 > columns;
    bool down = size > rows;
    // Two passes, because a vertical bar narrows the width and can force a horizontal bar, which
    // in turn takes height. A grid wider than the room gets a horizontal bar in pass one, and in
    // pass two that bar's height can push the rows past the room and add a vertical bar.
    for (int pass = 0; pass < 2; ++pass) { // a scroll bar takes room from the other direction
        across = across || width + (down ? bar : 0) > limit.width();
        down = down || height + (across ? bar : 0) > limit.height();
    }
    width += down ? bar : 0;
    height += across ? bar : 0;
    // Whole columns are dropped until the width fits, always keeping the name column and one club
    // column; e.g. 2 + 200 + 18 × 64 = 1354 in a room of 900 loses eight columns and ends at 842.
    while (width > limit.width() && width - cellWidth > frame + nameWidth)
        width -= cellWidth;
    // Whole rows are dropped from the bottom in the same way, down to the heading row and one
    // club.
    while (height > limit.height() && rows > 2)
        height -= m_grid->rowHeight(--rows);
    m_grid->setMinimumSize(width, height);
}

QSize ResultsWindow::screenRoom() const
{
    const QScreen* screen = this->screen();
    // The screen's free area less a fixed margin; without a screen nothing limits the size.
    return screen ? screen->availableGeometry().size() - QSize(60, 160) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ResultsWindow::printCrossTable()
{
    GridPrintLayout layout;
    layout.leftMm = 10;
    layout.topMm = 15;
    layout.rightMm = 10;
    layout.bottomMm = 10;
    layout.title = QStringLiteral(" Kreuztabelle  Fußball-Bundesliga   Saison ") + m_state.season.seasonLabel();
    // Prints the grid as it stands, so the print takes the column widths fillCrossTable set.
    PrintService(this, m_dialogs).printGrid(*m_grid, layout);
}

} // namespace torvio
