/*
 * Builds the season statistics dialog: a column of buttons taken from the button table, and a
 * stack of three framed panels (a text report, a list, and the placements grid with its club
 * chooser), only one of them shown at a time. Each button passes its command to perform, which
 * finds the statistic, computes it from the shared season, switches to its panel and caption, and
 * hands the result to showReport, showList or showGrid, or shows a message. Export finds the
 * statistic again through the shown panel's caption and computes it afresh. The chart panels hang
 * off the text box, grid and chooser and learn every shown command.
 */
#include "ui/stats/SeasonStatsWindow.h"

#include "charts/SeasonChartPanels.h"
#include "export/StatsExports.h"
#include "richtext/StyledDocument.h"
#include "season/Settings.h"
#include "stats/season/SeasonStatCatalogue.h"
#include "stats/season/SeasonStatTexts.h"
#include "text/Twips.h"
#include "ui/common/AppState.h"
#include "ui/common/Contrast.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ExportActions.h"
#include "ui/common/DotDelegate.h"
#include "ui/common/Fonts.h"
#include "ui/common/HelpKey.h"
#include "ui/common/SeasonCaption.h"
#include "ui/common/WindowStyle.h"
#include "ui/stats/SeasonStatButtons.h"
#include "ui/stats/SeasonStatsWindowTexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace torvio {

namespace {

namespace T = SeasonStatsWindowTexts;

// Sizes of the design in twips; 15 twips make a pixel.
constexpr int kPanelWidth = 9300 / kTwipsPerPixel;
// At 15 twips a pixel the panel is 620 by 560 pixels, the points column 96 pixels and the indent
// about 13.3, kept fractional by the double division.
constexpr int kPanelHeight = 8400 / kTwipsPerPixel;
constexpr int kPointsColumn = 1440 / kTwipsPerPixel;
constexpr double kIndent = 200 / double(kTwipsPerPixel);

const QColor kRed(255, 0, 0);
const QColor kGrey(192, 192, 192);
const QColor kMarker(0, 128, 0);
const QColor kChooserBack(254, 254, 224);

// A font whose every attribute is set, so that nothing of the frames'
// caption font passes on to the controls inside them.
QFont ownFont(const QString& family, double pointSize)
{
    QFont font = designFont(family, pointSize);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

// Frame captions are bold Tahoma 14.25, which is why the controls inside get ownFont.
QGroupBox* frame(const QString& name)
{
    auto* box = new QGroupBox;
    box->setObjectName(name);
    QFont f = designFont(QStringLiteral("Tahoma"), 14.25);
    f.setBold(true);
    box->setFont(f);
    return box;
}

} // namespace

SeasonStatsWindow::SeasonStatsWindow(AppState& state, Settings& settings, Dialogs& dialogs,
                                     QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSaisStat"));
    setWindowTitle(T::windowTitle);
    // Takes the context-help button off the title bar; help comes from the help key.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    installHelpKey(*this, HelpTopic::seasonStatistics);
    const Season& season = state.season;
    // The dialog's own family and size, with bold and italic cleared.
    const QFont base = ownFont(font().family(), font().pointSizeF());

    auto* seasonCaption = new SeasonCaption(T::seasonLabel);
    seasonCaption->showSeason(season.seasonFileName);

    // The buttons, top to bottom in the order of the catalogue.
    auto* buttons = new QVBoxLayout;
    for (const SeasonStatButton& button : seasonStatButtons()) {
        auto* b = new QPushButton(button.caption);
        // button looks buttons up by these names through findChild, so they must match the table.
        b->setObjectName(QLatin1String(button.objectName));
        b->setToolTip(button.toolTip);
        b->setMinimumHeight(34);
        // No button becomes the default on focus; Enter is handled in keyPressEvent.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, command = button.command] { perform(command); });
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* close = new QPushButton(T::close);
    close->setObjectName(QStringLiteral("cmdBeenden"));
    close->setMinimumHeight(34);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    // Exporting and copying the statistic of the shown panel, computed anew
    // with the choice it was shown with.
    new ExportActions(*this, dialogs, [this] {
        for (const SeasonStatDef& def : seasonStatCatalogue()) {
            // The statistic is found by comparing the shown panel's title with each definition's
            // caption, taking the first match in catalogue order.
            if (def.panelCaption != panelCaption())
                continue;
            SeasonStatChoice choice;
            choice.team = def.panel == StatPanel::Placements ? chosenTeam() : 0;
            // Placements without a chosen club leave the loop and give the empty table.
            if (def.panel == StatPanel::Placements && choice.team == 0)
                break;
            return seasonStatExport(m_state.season, def, def.compute(m_state.season, choice),
                                    choice);
        }
        // An empty table when no caption matches or no club is chosen.
        return ExportTable();
    });

    // text panel
    m_textFrame = frame(QStringLiteral("Frame1"));
    m_text = new QTextEdit;
    m_text->setObjectName(QStringLiteral("rtfBox"));
    m_text->setFont(base);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // No wrapping, so each report line keeps its layout.
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    (new QVBoxLayout(m_textFrame))->addWidget(m_text);

    // list panel
    m_listFrame = frame(QStringLiteral("Frame2"));
    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("lvSaisStat"));
    m_list->setFont(base);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels({T::columnTeam, T::columnGames, T::columnWins, T::columnDraws,
                             T::columnDefeats, T::columnGoals, T::columnPoints, T::columnSort});
    // Column 7 holds the sort key that showList fills; it stays hidden.
    m_list->setColumnHidden(7, true);
    m_list->header()->setStretchLastSection(false);
    // The club column stretches; fitListColumns sizes the others.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Resizes of the list's viewport reach eventFilter, which fits the columns again.
    m_list->viewport()->installEventFilter(this);
    for (int c = 1; c < 7; ++c)
        m_list->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    (new QVBoxLayout(m_listFrame))->addWidget(m_list);

    // placements panel
    m_placementsFrame = frame(QStringLiteral("Frame3"));
    auto* chooserLabel = new QLabel(T::placementsOf);
    chooserLabel->setObjectName(QStringLiteral("Label2"));
    chooserLabel->setFont(ownFont(QStringLiteral("Tahoma"), 11.25));
    chooserLabel->setAlignment(Qt::AlignCenter);
    m_chooser = new QComboBox;
    m_chooser->setObjectName(QStringLiteral("cboPlatzierTeam"));
    m_chooser->setFont(ownFont(QStringLiteral("Tahoma"), 9.75));
    // Shown while the index is -1, which chosenTeam reads as no club.
    m_chooser->setPlaceholderText(T::chooseTeam);
    m_chooser->setMinimumWidth(260);
    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("grdPlatz"));
    m_grid->setFont(ownFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Both headers stretch, so the cells fill the grid whatever its size, down to 12 pixels a
    // section.
    m_grid->setItemDelegate(new DotDelegate(m_grid));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->horizontalHeader()->setMinimumSectionSize(12);
    m_grid->verticalHeader()->setMinimumSectionSize(12);
    auto* chooserRow = new QHBoxLayout;
    chooserRow->addStretch();
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(m_chooser);
    chooserRow->addStretch();
    auto* placementsLayout = new QVBoxLayout(m_placementsFrame);
    placementsLayout->addLayout(chooserRow);
    placementsLayout->addWidget(m_grid, 1);

    m_panels = new QStackedWidget;
    m_panels->setObjectName(QStringLiteral("panels"));
    m_panels->addWidget(m_textFrame);
    m_panels->addWidget(m_listFrame);
    m_panels->addWidget(m_placementsFrame);
    // At least 680 by 560 pixels with the sizes above.
    m_panels->setMinimumSize(kPanelWidth + 60, kPanelHeight);

    auto* top = new QHBoxLayout;
    top->addWidget(seasonCaption);
    top->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(buttons);
    body->addWidget(m_panels, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    // The club chooser lists every club; it opens on the favourite.
    for (int i = 1; i <= season.teamCount(); ++i)
        m_chooser->addItem(season.team(i).longName + QLatin1Char(' '));
    // Season numbers clubs from 1 and the chooser from 0; an index of -1 leaves no club chosen.
    m_chooser->setCurrentIndex(season.favouriteIndex() - 1);
    // activated fires only on a user's choice, so the setCurrentIndex above does not compute
    // anything.
    connect(m_chooser, &QComboBox::activated, this,
            [this] { perform(QStringLiteral("placements")); });
    // Rows are places and columns are matchdays.
    m_grid->setRowCount(season.teamCount());
    m_grid->setColumnCount(season.matchdayCount());
    // Every place stays in view above the position curve: rows of at least
    // the smallest section height, and the heading row.
    m_grid->setMinimumHeight((season.teamCount() + 1) * 13 + 2 * m_grid->frameWidth());
    QStringList columns, rows;
    for (int m = 1; m <= season.matchdayCount(); ++m)
        columns.append(QString::number(m));
    for (int p = 1; p <= season.teamCount(); ++p)
        rows.append(QString::number(p) + QLatin1Char('.'));
    m_grid->setHorizontalHeaderLabels(columns);
    m_grid->setVerticalHeaderLabels(rows);

    fillBackground(*this, colourFromNumber(settings.colour(SettingKey::HGColor)));
    const QColor panelColour = colourFromNumber(settings.colour(SettingKey::HGWinColor));
    for (QGroupBox* f : {m_textFrame, m_listFrame, m_placementsFrame})
        fillBackground(*f, panelColour, textColourOn(panelColour));
    // The chooser on light yellow; its highlighted entry in the text colour
    // that reads on the highlight.
    const QColor highlight = m_chooser->palette().color(QPalette::Highlight);
    m_chooser->setStyleSheet(
        QStringLiteral(
            "QComboBox, QComboBox QAbstractItemView { background-color: %1; color: black; "
            "selection-background-color: %2; selection-color: %3; }")
            .arg(kChooserBack.name(), highlight.name(), textColourOn(highlight).name()));

    // The charts under the placements grid and the goals per matchday.
    m_charts = new SeasonChartPanels(season, dialogs, panelColour, this);
    // The charts hook onto the text box, grid and chooser; perform tells them each shown command
    // through shown.
    m_charts->attach(*m_text, *m_grid, *m_chooser);

    // Taller than the panels need: the chart under the placements grid gets
    // a plot where the curves of 18 places stand apart.
    resize(kPanelWidth + 360, kPanelHeight + 160);
    // Opens on the statistic of the first button.
    perform(QStringLiteral("no-defeat"));
}

// Null for a command that is not in the table.
QPushButton* SeasonStatsWindow::button(const QString& command) const
{
    for (const SeasonStatButton& b : seasonStatButtons()) {
        if (b.command == command)
            return findChild<QPushButton*>(QLatin1String(b.objectName));
    }
    return nullptr;
}

QString SeasonStatsWindow::panelCaption() const
{
    // The stack holds only group boxes; the empty caption covers no current widget.
    auto* box = qobject_cast<QGroupBox*>(m_panels->currentWidget());
    return box ? box->title() : QString();
}

void SeasonStatsWindow::perform(const QString& command)
{
    // An unknown command does nothing.
    if (const SeasonStatDef* def = findSeasonStat(command))
        perform(*def);
}

int SeasonStatsWindow::chosenTeam() const
{
    if (m_chooser->currentIndex() < 0)
        return 0;
    // Returns the first club whose trimmed long name matches the trimmed text, or 0 when none
    // does.
    const QString chosen = m_chooser->currentText().trimmed();
    const Season& season = m_state.season;
    for (int i = 1; i <= season.teamCount(); ++i) {
        if (season.team(i).longName.trimmed() == chosen)
            return i;
    }
    return 0;
}

void SeasonStatsWindow::perform(const SeasonStatDef& def)
{
    SeasonStatChoice choice;
    if (def.panel == StatPanel::Placements) {
        choice.team = chosenTeam();
        if (choice.team == 0) {
            // No club yet: the panel with its chooser, open for the choice.
            m_statArt = 7;
            showPanel(def.panel, def.panelCaption);
            m_grid->clearContents();
            m_chooser->setFocus();
            // Choosing an entry fires activated, which calls perform for placements again, now
            // with a club.
            m_chooser->showPopup();
            return;
        }
    }
    // Only buttons with a nonzero kind change m_statArt. After placements (7), goals per matchday
    // (0) leaves it at 7.
    for (const SeasonStatButton& b : seasonStatButtons()) {
        if (b.command == def.command && b.statArt != 0)
            m_statArt = b.statArt;
    }
    const SeasonStatResult result = def.compute(m_state.season, choice);
    showPanel(def.panel, def.panelCaption);
    // The charts hear of the command even when the result is a message.
    m_charts->shown(def.command);
    if (const auto* message = std::get_if<StatMessage>(&result)) {
        // A report or grid keeps what it showed before; the list under a
        // new caption would show another statistic's rows, so it is cleared.
        if (def.panel == StatPanel::List)
            m_list->clear();
        m_dialogs.message(this, message->text, MessageIcon::Stop);
    } else if (const auto* list = std::get_if<StatList>(&result)) {
        showList(*list);
    } else if (const auto* report = std::get_if<TextReport>(&result)) {
        showReport(*report);
    } else if (const auto* grid = std::get_if<PlacementGrid>(&result)) {
        showGrid(*grid);
    }
}

void SeasonStatsWindow::showPanel(StatPanel panel, const QString& caption)
{
    // Any panel other than Text or List gets the placements frame.
    QGroupBox* box = panel == StatPanel::Text   ? m_textFrame
                     : panel == StatPanel::List ? m_listFrame
                                                : m_placementsFrame;
    box->setTitle(caption);
    m_panels->setCurrentWidget(box);
}

void SeasonStatsWindow::showList(const StatList& list)
{
    m_list->clear();
    for (const StatListRow& row : list.rows) {
        // The cells fill the visible columns in order; the sort key goes to the hidden column 7.
        auto* item = new QTreeWidgetItem(row.cells);
        item->setText(7, row.sortKey);
        for (int c = 1; c < 7; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
        for (int c = 0; c < 7; ++c) {
            QFont f = m_list->font();
            // Favourite rows are bold throughout; boldGames bolds only the games column.
            f.setBold(row.favourite || (c == 1 && row.boldGames));
            item->setFont(c, f);
            // Grey takes precedence over the favourite's red.
            if (row.grey)
                item->setForeground(c, kGrey);
            else if (row.favourite)
                item->setForeground(c, kRed);
        }
        m_list->addTopLevelItem(item);
    }
    fitListColumns();
}

void SeasonStatsWindow::fitListColumns()
{
    // The club column takes what the others leave, so that the columns
    // always span the list.
    const double w = m_list->viewport()->width();
    // Example: a viewport 600 wide gives column 1 90 pixels, columns 2 to 5 60 each and column 6
    // 96, which leaves 174 for the stretching club column; the +0.5 rounds to the nearest pixel.
    const double share[] = {0.15, 0.1, 0.1, 0.1, 0.1};
    for (int c = 1; c < 6; ++c)
        m_list->setColumnWidth(c, int(share[c - 1] * w + 0.5));
    m_list->setColumnWidth(6, kPointsColumn);
}

bool SeasonStatsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_list->viewport())
        fitListColumns();
    return QDialog::eventFilter(watched, event);
}

void SeasonStatsWindow::keyPressEvent(QKeyEvent* event)
{
    // No button is the default: Enter presses the button that has the focus
    // and does nothing in a report, the list or the grid.
    if (!pressFocusedButtonOnEnter(*this, event))
        QDialog::keyPressEvent(event);
}

void SeasonStatsWindow::showReport(const TextReport& report)
{
    QTextDocument* doc = m_text->document();
    // Set before rendering, so text without its own font takes the fixed-pitch one.
    doc->setDefaultFont(fixedPitchFont(report.pointSize));
    renderStyledText(report.text, *doc);
    // The left margin goes on every block of the rendered text.
    if (report.indented) {
        QTextCursor all(doc);
        all.select(QTextCursor::Document);
        QTextBlockFormat indent;
        indent.setLeftMargin(kIndent);
        all.mergeBlockFormat(indent);
    }
    // Shows the report from its top.
    m_text->moveCursor(QTextCursor::Start);
}

void SeasonStatsWindow::showGrid(const PlacementGrid& grid)
{
    // Updates are off while items are replaced, so the grid repaints once.
    m_grid->setUpdatesEnabled(false);
    m_grid->clearContents();
    QFont markFont = m_grid->font();
    markFont.setPointSize(14);
    markFont.setBold(true);
    // Stops at whichever is shorter, the positions or the grid's columns; positions[m-1] is the
    // place on matchday m.
    for (int m = 1; m <= int(grid.positions.size()) && m <= m_grid->columnCount(); ++m) {
        const int p = grid.positions[m - 1];
        // Places outside 1 to the row count get no marker. Example: positions {3, 1} mark row 2 in
        // column 0 and row 0 in column 1.
        if (p < 1 || p > m_grid->rowCount())
            continue;
        auto* item = new QTableWidgetItem(PlacementGrid::marker());
        item->setFont(markFont);
        item->setForeground(kMarker);
        item->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(p - 1, m - 1, item);
    }
    m_grid->setUpdatesEnabled(true);
}

} // namespace torvio
