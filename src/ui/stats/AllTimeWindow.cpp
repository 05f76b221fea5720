/*
 * A dialog for all-time statistics: a catalogue of kinds on the left and their evaluation on the
 * right, as a list and for some kinds as a grid over it. Choosing a kind runs it at once or, for
 * kinds that need one or two clubs, raises a club chooser over the catalogue frame whose Start
 * runs it. run hands runKind an input of data folder, last season year, club register and chosen
 * clubs; display shows each message once per window, marks the favourite's lines, fills list and
 * grid, and keeps the evaluation for export and for a rerun after a fetch.
 */
#include "ui/stats/AllTimeWindow.h"

#include "ui/charts/AllTimeChartButton.h"
#include "export/StatsExports.h"
#include "season/Settings.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/Catalogue.h"
#include "text/Twips.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ExportActions.h"
#include "ui/common/DotDelegate.h"
#include "ui/common/Fonts.h"
#include "ui/common/HelpKey.h"
#include "ui/common/Printing.h"
#include "ui/common/ProportionalResize.h"
#include "ui/common/WindowStyle.h"
#include "ui/stats/AllTimeLayout.h"
#include "ui/stats/AllTimeTexts.h"
#include "ui/stats/FrozenEdges.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace torvio {

using namespace alltime;

namespace {

// Places in the window's design are in twips: 15 twips to a pixel.
QRect twips(int left, int top, int width, int height)
{
    // Integer division: 135 twips become 9 pixels, and a remainder is dropped.
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

// Each control is a child placed at fixed coordinates, with no layout.
template <class W> W* placed(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QFont listFont(ListFont font)
{
    return font == ListFont::FixedPitch ? fixedPitchFont() : designFont(QStringLiteral("Tahoma"));
}

// The catalogue's entries shrink no further than this to stand whole.
constexpr double kSmallestCataloguePoints = 7;

const QColor kRed(255, 0, 0);
const QColor kFavourite(193, 56, 36);
const QColor kGreen(0, 128, 0);

} // namespace

AllTimeWindow::AllTimeWindow(AppState& state, Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmGesamtStat"));
    setWindowTitle(AllTimeTexts::windowTitle);
    installHelpKey(*this, HelpTopic::allTimeStatistics);
    // The colours are read here and used only by this window.
    const QColor back = colourFromNumber(settings.colour(SettingKey::HGColor));
    const QColor windowBack = colourFromNumber(settings.colour(SettingKey::HGWinColor));
    fillReadable(*this, back);

    // The captions in black or white, whichever reads on the frames' colour.
    auto* frame1 = placed<QGroupBox>(this, "Frame1", twips(135, 315, 4470, 9330));
    frame1->setTitle(AllTimeTexts::frame1);
    fillReadable(*frame1, windowBack);
    buildCatalogue(frame1);
    fillReadable(*m_includeCurrent, windowBack);
    m_includeCurrent->setBackgroundRole(QPalette::Window); // a button fills with its own colour

    auto* frame2 = placed<QGroupBox>(this, "Frame2", twips(4770, 315, 10320, 8745));
    frame2->setTitle(AllTimeTexts::frame2);
    fillReadable(*frame2, windowBack);
    // Set before buildEvaluation, because the chart button is made with this colour.
    m_chartBack = windowBack;
    buildEvaluation(frame2);

    auto* print = placed<QPushButton>(this, "cmdDruck", twips(10890, 9315, 1725, 420));
    print->setText(AllTimeTexts::cmdDruck);
    // No auto-default on either button, so Enter does not fall to print; keyPressEvent handles it.
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &AllTimeWindow::print);
    auto* close = placed<QPushButton>(this, "cmdBeenden", twips(12735, 9315, 1725, 420));
    close->setText(AllTimeTexts::cmdBeenden);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    buildTeamChooser();
    auto* fetch = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_U), this);
    connect(fetch, &QShortcut::activated, this, &AllTimeWindow::fetchRunningSeason);
    // Exporting and copying the shown evaluation.
    new ExportActions(*this, dialogs, [this] { return allTimeExport(m_evaluation); });

    // If the register cannot be read, the club list stays empty and the error is kept; chooseKind
    // then refuses every kind.
    const auto teams = readRegisterFile(m_state.dataFolder.find(DataFolder::registerFileName()));
    if (teams)
        m_teams = *teams;
    else
        m_registerError = teams.error();
    QStringList favourites;
    for (const RegisterEntry& entry : m_teams)
        favourites.append(entry.longName);
    // The favourites are sorted by German collation, and no entry is selected, so the marking
    // stays off until a club is picked.
    QCollator german{QLocale(QLocale::German, QLocale::Germany)};
    std::sort(favourites.begin(), favourites.end(), german);
    m_favourite->addItems(favourites);
    m_favourite->setCurrentIndex(-1);

    // Needs the check box and year label that buildCatalogue made.
    updateLastYear();
    resize(twips(0, 0, 15225, 9885).size());
    // The favourite caption keeps its whole width; narrower than this, the
    // chart button, which moves in proportion, would cover its last word.
    // (A larger font may make that wider than the opening size; Qt then
    // widens the window.)
    const int captionRoom = m_chart->x() - m_markFavourite->x();
    const int captionNeeds = m_markFavourite->sizeHint().width() + 8;
    // The caption's room grows in proportion with the window, so the minimum width scales it up to
    // what the caption needs: width 1015, room 500 and need 560 give ceil(1015 × 560 / 500) =
    // 1137.
    if (captionRoom > 0)
        setMinimumWidth(int(std::ceil(width() * double(captionNeeds) / captionRoom)));
    if (parent)
        move(parent->pos() + QPoint(100 / kTwipsPerPixel, 300 / kTwipsPerPixel));
    // Made after every control is placed and the window has its design size.
    m_resize = new ProportionalResize(this);
    m_catalogue->setFocus();
}

void AllTimeWindow::buildCatalogue(QWidget* frame)
{
    m_catalogue = placed<QTreeWidget>(frame, "lvStatArt", twips(135, 315, 4200, 8340));
    m_catalogue->setHeaderLabels({AllTimeTexts::catalogueColumn});
    m_catalogue->setRootIsDecorated(false);
    m_catalogue->setColumnWidth(0, 3900 / kTwipsPerPixel);
    // The catalogue's positions start at 1: item index plus one is what chooseKind and kindAt
    // receive.
    for (const CatalogueKind& kind : catalogue()) {
        auto* item = new QTreeWidgetItem(QStringList{kind.text});
        item->setToolTip(0, kind.text.trimmed());
        m_catalogue->addTopLevelItem(item);
    }
    auto clicked = [this](QTreeWidgetItem* item) {
        chooseKind(m_catalogue->indexOfTopLevelItem(item) + 1);
    };
    connect(m_catalogue, &QTreeWidget::itemClicked, this, clicked);
    connect(m_catalogue, &QTreeWidget::itemActivated, this, clicked);
    m_catalogue->installEventFilter(this);
    // Must follow the filling: the font is fitted to the entries now in the list and to the width
    // its geometry gave it.
    fitEntriesToWidth(*m_catalogue, kSmallestCataloguePoints);

    m_includeCurrent = placed<QCheckBox>(frame, "chkAktSais", twips(180, 8820, 3330, 300));
    m_includeCurrent->setText(AllTimeTexts::chkAktSais);
    m_includeCurrent->setChecked(true);
    // Toggling recomputes the last season year; the label that shows it stays hidden.
    connect(m_includeCurrent, &QCheckBox::toggled, this, &AllTimeWindow::updateLastYear);
    m_lastYearLabel = placed<QLabel>(frame, "lblaktsais", twips(3510, 8190, 700, 240));
    m_lastYearLabel->hide();
}

void AllTimeWindow::buildEvaluation(QWidget* frame)
{
    m_list = placed<QTreeWidget>(frame, "lvAuswertung", twips(225, 315, 9915, 7800));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({AllTimeTexts::sortColumn, AllTimeTexts::textColumn});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setColumnHidden(0, true); // the sort key is never seen
    m_list->header()->setStretchLastSection(true);

    // The grid lies over the list and stays hidden until an evaluation brings a grid.
    m_grid = placed<QTableWidget>(frame, "Grid1", twips(240, 600, 9855, 8055));
    m_grid->setItemDelegate(new DotDelegate(m_grid));
    m_grid->hide();
    m_gridEdges = new FrozenEdges(m_grid);

    m_markFavourite = placed<QCheckBox>(frame, "chkLiebMann", twips(240, 8280, 8655, 375));
    m_markFavourite->setText(AllTimeTexts::chkLiebMann);
    m_favourite = placed<QComboBox>(frame, "cboLiebMann", twips(2040, 8280, 2895, 375));
    // Done again in resizeEvent, because the window's resizing moves both controls.
    placeBetweenCaptionWords(*m_markFavourite, *m_favourite);

    // The chart of the club's placements and of the goal averages.
    m_chart = new AllTimeChartButton(m_dialogs, m_chartBack, frame);
    m_chart->setGeometry(twips(8340, 8280, 1800, 375));
}

void AllTimeWindow::resizeEvent(QResizeEvent* event)
{
    // The proportional resize has placed the controls by now.
    QDialog::resizeEvent(event);
    if (m_markFavourite && m_favourite)
        placeBetweenCaptionWords(*m_markFavourite, *m_favourite);
    // a narrower window would cut the caption, which has room in its frame
    if (m_includeCurrent)
        m_includeCurrent->resize(
            std::max(m_includeCurrent->width(), m_includeCurrent->sizeHint().width()),
            m_includeCurrent->height());
}

void AllTimeWindow::buildTeamChooser()
{
    // Placed on exactly the rectangle of the catalogue frame, and filled, so when shown it covers
    // the catalogue.
    m_chooser = placed<QGroupBox>(this, "fraAlleTeams", twips(135, 315, 4470, 9330));
    m_chooser->setTitle(AllTimeTexts::fraAlleTeams);
    m_chooser->setAutoFillBackground(true);
    m_teamList = placed<QTreeWidget>(m_chooser, "lvAlleTeams", twips(135, 315, 4200, 6300));
    m_teamList->setHeaderLabels({AllTimeTexts::shortColumn, AllTimeTexts::teamsColumn});
    m_teamList->setRootIsDecorated(false);
    // The short name is never seen, but teamClicked reads it from column 0.
    m_teamList->setColumnHidden(0, true);
    connect(m_teamList, &QTreeWidget::itemClicked, this, &AllTimeWindow::teamClicked);
    connect(m_teamList, &QTreeWidget::itemActivated, this, &AllTimeWindow::teamClicked);
    m_teamList->installEventFilter(this);

    m_pairing = placed<QGroupBox>(m_chooser, "fraPaarung", twips(135, 6720, 4200, 1800));
    auto label = [this](const char* name, const QRect& geometry) {
        auto* l = placed<QLabel>(m_pairing, name, geometry);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    m_home = label("lblHeim", twips(120, 300, 3960, 360));
    m_against = label("Label3", twips(120, 720, 3960, 270));
    m_against->setText(AllTimeTexts::gegen);
    m_away = label("lblGast", twips(120, 1050, 3960, 360));
    for (QLabel* l : {m_home, m_away}) {
        l->setFrameShape(QFrame::Box);
        l->setToolTip(AllTimeTexts::clearTip);
        l->installEventFilter(this);
    }

    auto* cancel = placed<QPushButton>(m_chooser, "cmdAbbruch", twips(135, 8700, 1995, 450));
    cancel->setText(AllTimeTexts::cmdAbbruch);
    cancel->setAutoDefault(false);
    // Cancel only hides the chooser; the chosen clubs stay for the next kind.
    connect(cancel, &QPushButton::clicked, m_chooser, &QWidget::hide);
    auto* start = placed<QPushButton>(m_chooser, "cmdStart", twips(2340, 8700, 1995, 450));
    start->setText(AllTimeTexts::cmdStart);
    start->setAutoDefault(false);
    connect(start, &QPushButton::clicked, this, &AllTimeWindow::start);
    m_chooser->hide();
}

bool AllTimeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Space in the catalogue computes the kind under the cursor, as Enter does.
    if (watched == m_catalogue && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && m_catalogue->currentItem()) {
        // Returns true so that Space does nothing else in the catalogue.
        chooseKind(m_catalogue->indexOfTopLevelItem(m_catalogue->currentItem()) + 1);
        return true;
    }
    // Delete (or Backspace) in the list of clubs takes back the club chosen
    // last, as a click on its label does.
    if (watched == m_teamList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            // The away club is taken back first, and the home club only once no away club is left.
            if (!m_chosen.awayLong.isEmpty())
                m_chosen.awayShort = m_chosen.awayLong = QString();
            else
                m_chosen.homeShort = m_chosen.homeLong = QString();
            showChosen();
            return true;
        }
    }
    // A click on a chosen club takes it back; the next click in the list
    // chooses again.
    if ((watched == m_home || watched == m_away) && event->type() == QEvent::MouseButtonPress) {
        // The click is not consumed; it still reaches the label after the choice is cleared.
        if (watched == m_home)
            m_chosen.homeShort = m_chosen.homeLong = QString();
        else
            m_chosen.awayShort = m_chosen.awayLong = QString();
        showChosen();
    }
    return QDialog::eventFilter(watched, event);
}

void AllTimeWindow::keyPressEvent(QKeyEvent* event)
{
    // No button is the default: Enter presses the button that has the focus
    // and otherwise does nothing here, least of all print.
    if (!pressFocusedButtonOnEnter(*this, event))
        QDialog::keyPressEvent(event);
}

void AllTimeWindow::setToday(const QDate& today)
{
    m_today = today;
    updateLastYear();
}

void AllTimeWindow::updateLastYear()
{
    // Recomputed from the date set by setToday and the state of the check box.
    m_lastYear = lastSeasonYear(m_today, m_includeCurrent->isChecked());
    m_lastYearLabel->setText(QString::number(m_lastYear));
}

EvaluationInput AllTimeWindow::input() const
{
    EvaluationInput in;
    in.folder = m_state.dataFolder;
    in.lastYear = m_lastYear;
    in.teams = m_teams;
    in.chosen = m_chosen;
    return in;
}

void AllTimeWindow::chooseKind(int position)
{
    // kindAt gives null for a position outside the catalogue, and the view stays unchanged.
    const CatalogueKind* kind = kindAt(position);
    if (!kind)
        return;
    // The view is reset before the register check, so a refusal leaves an empty list, a hidden
    // grid and a disabled chart.
    m_kind = kind;
    m_list->clear();
    m_list->setFont(listFont(ListFont::Proportional));
    m_grid->hide();
    m_evaluation = {};
    m_chart->setEnabled(false);
    if (!m_registerError.isNull()) {
        // With no kind, Start and clicks in the club list do nothing.
        m_kind = nullptr;
        m_dialogs.message(this, AllTimeTexts::registerUnreadable(m_registerError),
                          MessageIcon::Stop);
        return;
    }
    // Kinds that need clubs wait for Start; all others run now.
    if (kind->evaluate && kind->choice != TeamChoice::None) {
        showTeamChooser(*kind);
        return;
    }
    run(*kind);
}

void AllTimeWindow::showTeamChooser(const CatalogueKind& kind)
{
    m_list->clear();
    m_list->headerItem()->setText(1, kind.defaultHeader());
    m_teamList->clear();
    // The club list is filled again from the register each time the chooser opens.
    for (const RegisterEntry& entry : m_teams)
        m_teamList->addTopLevelItem(
            new QTreeWidgetItem(QStringList{entry.shortName, entry.longName}));
    const bool two = kind.choice == TeamChoice::TwoTeams;
    // The chosen club stays from kind to kind, so it is always in view.
    m_pairing->setVisible(true);
    m_pairing->setTitle(two ? AllTimeTexts::fraPaarung : QString());
    m_home->setVisible(true);
    showChosen();
    m_against->setVisible(two);
    m_away->setVisible(two);
    m_chooser->show();
    m_chooser->raise();
    m_teamList->setFocus();
}

void AllTimeWindow::teamClicked(QTreeWidgetItem* item)
{
    if (!item || !m_kind)
        return;
    const QString shortName = item->text(0);
    const QString longName = item->text(1);
    // For a pairing the first click fills home and the second away; further clicks change nothing
    // until a club is taken back. A single-club kind replaces the home club on each click.
    if (m_kind->choice == TeamChoice::TwoTeams) {
        if (m_chosen.homeLong.isEmpty()) {
            m_chosen.homeShort = shortName;
            m_chosen.homeLong = longName;
        } else if (m_chosen.awayLong.isEmpty()) {
            m_chosen.awayShort = shortName;
            m_chosen.awayLong = longName;
        }
    } else {
        m_chosen.homeShort = shortName;
        m_chosen.homeLong = longName;
    }
    showChosen();
}

void AllTimeWindow::showChosen()
{
    // The labels show exactly the clubs that Start evaluates.
    m_home->setText(m_chosen.homeLong);
    m_away->setText(m_chosen.awayLong);
}

void AllTimeWindow::start()
{
    if (!m_kind || !m_kind->evaluate || m_kind->choice == TeamChoice::None)
        return;
    // Without its clubs a kind would show a list of nothing: ask for them.
    const bool two = m_kind->choice == TeamChoice::TwoTeams;
    // The home club is needed for every kind, the away club only for pairings.
    if (m_chosen.homeLong.isEmpty() || (two && m_chosen.awayLong.isEmpty())) {
        m_dialogs.message(this, two ? AllTimeTexts::chooseTwoClubs : AllTimeTexts::chooseOneClub,
                          MessageIcon::Exclamation);
        m_teamList->setFocus();
        return;
    }
    run(*m_kind);
}

void AllTimeWindow::fetchRunningSeason()
{
    // Without a fetch function set the shortcut does nothing.
    if (!m_fetch)
        return;
    m_fetch();
    // The evaluation on show counts the fetched season too; a kind still
    // waiting for its clubs waits on.
    if (m_kind && m_kind->evaluate && (!m_evaluation.lines.empty() || m_evaluation.grid))
        run(*m_kind);
}

void AllTimeWindow::run(const CatalogueKind& kind)
{
    setCursor(Qt::WaitCursor);
    Evaluation evaluation = runKind(kind, input());
    unsetCursor();
    display(kind, std::move(evaluation));
}

void AllTimeWindow::display(const CatalogueKind& kind, Evaluation evaluation)
{
    // The message for the running season's missing file, built as the evaluation builds it, for
    // comparison.
    const QString running = seasonMissingMessage(lastSeasonYear(m_today, true));
    for (const QString& message : evaluation.messages) {
        // m_said lives as long as the window, so any message is shown at most once, even across
        // kinds and reruns.
        if (m_said.contains(message))
            continue;
        m_said.insert(message);
        // The fetch is offered only for that one message, only when a fetch function is set and
        // only when the running season is to be included.
        if (message != running || !m_fetch || !m_includeCurrent->isChecked()) {
            m_dialogs.message(this, message, MessageIcon::Stop);
        } else if (m_dialogs.question(this, message + AllTimeTexts::offerFetch)) {
            m_fetch();
            // The return drops the rest of this evaluation; as the message is already in m_said,
            // the rerun does not ask again. On "No" the loop goes on to the other messages.
            run(kind); // with the fetched season; what was said is not said again
            return;
        }
    }
    m_chart->shown(kind.position, input());

    // The favourite marking needs a chosen club; without one it is off.
    if (m_favourite->currentIndex() < 0)
        m_markFavourite->setChecked(false);
    markFavouriteLines(evaluation, kind,
                       m_markFavourite->isChecked() ? m_favourite->currentText() : QString());

    m_list->clear();
    m_list->setFont(listFont(kind.font));
    m_list->headerItem()->setText(1, evaluation.header);
    // The items are made first and added in one call; the favourite's colour wins over red, and
    // bold applies to either.
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(evaluation.lines.size()));
    for (const EvaluationLine& line : evaluation.lines) {
        auto* item = new QTreeWidgetItem(QStringList{line.key, line.text});
        if (line.favourite)
            item->setForeground(1, kFavourite);
        else if (line.red)
            item->setForeground(1, kRed);
        if (line.bold) {
            QFont bold = m_list->font();
            bold.setBold(true);
            item->setFont(1, bold);
        }
        items.append(item);
    }
    // Every row of the list gets the same height, tall enough for capital umlauts in the list's
    // font.
    const int height = rowHeightForCapitals(m_list->font());
    for (QTreeWidgetItem* item : items)
        item->setSizeHint(1, QSize(0, height));
    m_list->addTopLevelItems(items);

    if (evaluation.grid)
        showGrid(*evaluation.grid);
    // Kept for the export callback and for fetchRunningSeason's check.
    m_evaluation = std::move(evaluation);
}

void AllTimeWindow::showGrid(const EvaluationGrid& grid)
{
    const int rows = int(grid.cells.size());
    int columns = 0;
    for (const QStringList& row : grid.cells)
        columns = std::max(columns, int(row.size()));
    m_grid->setUpdatesEnabled(false);
    m_grid->clear();
    m_grid->setRowCount(rows);
    m_grid->setColumnCount(columns);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Column 0 the clubs, one narrow column per season, the count column last.
    m_grid->setColumnWidth(0, 1700 / kTwipsPerPixel);
    // Column 0 for the clubs, one narrow column per season, the count column last: with 5 columns,
    // 1 to 3 are seasons and 4 the count.
    for (int c = 1; c + 1 < columns; ++c)
        m_grid->setColumnWidth(c, 250 / kTwipsPerPixel);
    if (columns > 1)
        m_grid->setColumnWidth(columns - 1, 1800 / kTwipsPerPixel);
    QFont mark = designFont(QStringLiteral("Tahoma"), 10);
    mark.setBold(true);
    QFont count = m_grid->font();
    count.setBold(true);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < grid.cells[r].size(); ++c) {
            const QString& text = grid.cells[r][c];
            auto* cell = new QTableWidgetItem(text);
            // A season cell is any cell outside the heading row, the club column and the last
            // column.
            const bool season = r > 0 && c > 0 && c + 1 < columns;
            if (season) {
                cell->setTextAlignment(Qt::AlignCenter);
                cell->setFont(mark);
                // The text "l" becomes a green dot drawn by DotDelegate; any other season text
                // stays black.
                if (text == QLatin1String("l")) {
                    // A season played: a green dot.
                    cell->setText(DotDelegate::dot());
                    cell->setForeground(kGreen);
                } else {
                    cell->setForeground(Qt::black);
                }
            } else if (r > 0 && c > 0) {
                cell->setFont(count);
            }
            // Tooltips are optional per cell; rows or cells beyond the tooltip table get none.
            if (r < int(grid.tooltips.size()) && c < grid.tooltips[r].size())
                cell->setToolTip(grid.tooltips[r][c]);
            m_grid->setItem(r, c, cell);
        }
    }
    // Names and counts never wrap: their columns grow to their texts.
    for (int c : {0, columns - 1}) {
        const int least = m_grid->columnWidth(c);
        m_grid->resizeColumnToContents(c);
        m_grid->setColumnWidth(c, std::max(least, m_grid->columnWidth(c)));
    }
    m_grid->setUpdatesEnabled(true);
    m_grid->show();
    m_grid->raise();
    m_grid->scrollTo(m_grid->model()->index(0, 0));
    // The frozen edges follow the new content.
    m_gridEdges->refresh();
}

void AllTimeWindow::print()
{
    // Prints the list's header and text column between a line of 90 dashes and one of 70 equals
    // signs, in a 10-point fixed-pitch font; a shown grid is not printed.
    QStringList lines{QString(), m_list->headerItem()->text(1), QString(90, QLatin1Char('-'))};
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        lines << m_list->topLevelItem(i)->text(1);
    lines << QString(70, QLatin1Char('='));
    PrintService(this, m_dialogs).printLines(lines, fixedPitchFont(10));
}

} // namespace torvio
