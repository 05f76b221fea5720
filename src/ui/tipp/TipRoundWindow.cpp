/*
 * Shows and edits the tip round of the loaded season in a modal dialog with two tabs: a grid where
 * each player's tips for one matchday are typed, and a tip table up to a chosen matchday with the
 * points per matchday. The round read from file is held in m_round. Typed tips live only in the
 * grid cells until apply, which rereads the file, writes just the tips that differ from those
 * drawn (m_shownTips) and saves. Adding, renaming and removing players and changing the rule
 * follow the same pattern of reread, change, save and redraw, after settleChanges has dealt with
 * pending tips. Whether the apply button is enabled is the window's only record of unsaved tips.
 */
#include "ui/tipp/TipRoundWindow.h"

#include "export/TipExports.h"
#include "standings/MatchdayPlan.h"
#include "tipp/TipMatchday.h"
#include "tipp/TipStandings.h"
#include "tipp/TipsFile.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ExportActions.h"
#include "ui/common/Fonts.h"
#include "ui/common/HelpKey.h"
#include "ui/common/Printing.h"
#include "ui/common/ResultTyping.h"
#include "ui/common/SeasonCaption.h"
#include "ui/common/WindowStyle.h"
#include "ui/tipp/TipSheet.h"
#include "ui/tipp/TipTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvio {

namespace T = TipTexts;

namespace {

// kYellow marks the cell under the cursor; kWhite is put back on the cell the cursor leaves.
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
// playerOfColumn counts from this column in steps of two, so columns 3, 5 and 7 hold the tips of
// players 0, 1 and 2, and the columns between them are not tip columns.
constexpr int kFirstTipColumn = 3;

// The tables take no edits, selection or Tab moves, so typing in the tip grid reaches the cells
// only through eventFilter.
QTableWidget* makeTable(const QString& objectName)
{
    auto* table = new QTableWidget;
    table->setObjectName(objectName);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setTabKeyNavigation(false);
    return table;
}

// Fills a table with the cells of an export as the window shows them.
void fillTable(QTableWidget& table, const ExportTable& source)
{
    // Columns marked joinedInText are left out of the flags as well, so that numbers[c] is meant
    // to describe the same column as cells[c] below.
    const QStringList headers = shownHeaders(source);
    std::vector<bool> numbers;
    for (const ExportColumn& column : source.columns) {
        if (!column.joinedInText)
            numbers.push_back(column.kind == ExportColumn::Number);
    }
    // clear drops the old items and headers, so a matchday with fewer games or players leaves
    // nothing behind.
    table.clear();
    table.setColumnCount(int(headers.size()));
    table.setRowCount(int(source.rows.size()));
    table.setHorizontalHeaderLabels(headers);
    for (std::size_t r = 0; r < source.rows.size(); ++r) {
        const QStringList cells = shownCells(source, r);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Number columns are centred; all other columns are left-aligned and vertically
            // centred.
            item->setTextAlignment(numbers[c] ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            table.setItem(int(r), int(c), item);
        }
    }
    table.resizeColumnsToContents();
}

} // namespace

// The round is read from file on every opening; if it cannot be read, a stop message is shown and
// no window opens.
void openTipRound(QWidget* parent, AppState& state, const Settings& settings, Dialogs& dialogs)
{
    ReadResult<TipRound> round = loadTipRound(state.dataFolder, state.season.seasonLabel());
    if (!round) {
        dialogs.message(parent, T::unreadable(round.error().toString()), MessageIcon::Stop);
        return;
    }
    TipRoundWindow window(state, settings, dialogs, std::move(*round), parent);
    window.exec();
}

TipRoundWindow::TipRoundWindow(AppState& state, const Settings& settings, Dialogs& dialogs,
                               TipRound round, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_round(std::move(round))
{
    setObjectName(QStringLiteral("frmTipprunde"));
    setWindowTitle(Dialogs::title());
    installHelpKey(*this, HelpTopic::tipRound);
    // A season written from elsewhere (an update, an undo) changes results:
    // the points follow at once, the typed tips stay.
    m_registration = std::make_unique<SeasonWindowRegistration>(
        state, SeasonWindow{[] { return true; },
                            [this] {
                                // With typed tips pending, only the points are recomputed so the
                                // typed text survives; otherwise the grid is redrawn from m_round.
                                if (hasChanges())
                                    refreshPoints();
                                else
                                    showMatchday(m_matchday);
                                // The tip table is rebuilt in both cases, up to the matchday in
                                // the spin box.
                                showStandings(m_standingsTo->value());
                            }});

    auto* title = new QLabel(T::heading);
    title->setObjectName(QStringLiteral("lblTipprunde"));
    QFont big = title->font();
    // The heading is 1.4 times the label's default size and bold.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    auto* caption = new SeasonCaption(QStringLiteral(" Saison"));
    caption->showSeason(state.season.seasonFileName);
    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(caption);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabTipprunde"));
    m_tabs->addTab(buildMatchdayTab(), T::tabMatchday);
    m_tabs->addTab(buildStandingsTab(), T::tabStandings);

    // autoDefault is off on every button here, so Enter in the grid is not taken as a click on a
    // button.
    auto button = [this](const QString& text, const char* name, void (TipRoundWindow::*run)()) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
        return b;
    };
    m_rule = new QComboBox;
    m_rule->setObjectName(QStringLiteral("cboWertung"));
    m_rule->setToolTip(T::ruleTip);
    for (TipRule rule : {TipRule::ThreeTwoOne, TipRule::FourThreeTwo})
        m_rule->addItem(tipRuleName(rule), int(rule));
    // The chooser shows the rule of the round as read; items carry the rule as an int, which
    // findData looks up.
    m_rule->setCurrentIndex(m_rule->findData(int(m_round.rule)));
    // activated fires only on a user choice, not on the programmatic resets in setRule, so no loop
    // arises.
    connect(m_rule, &QComboBox::activated, this,
            [this](int index) { setRule(TipRule(m_rule->itemData(index).toInt())); });
    auto* ruleLabel = new QLabel(T::rule);
    ruleLabel->setBuddy(m_rule);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(T::addPlayer, "cmdSpielerNeu", &TipRoundWindow::addPlayer));
    buttons->addWidget(button(T::renamePlayer, "cmdSpielerUmbenennen", &TipRoundWindow::renamePlayer));
    buttons->addWidget(button(T::removePlayer, "cmdSpielerEntfernen", &TipRoundWindow::removePlayer));
    buttons->addWidget(ruleLabel);
    buttons->addWidget(m_rule);
    buttons->addStretch();
    buttons->addWidget(button(T::printSheet, "cmdTippzettel", &TipRoundWindow::printSheet));
    auto* close = new QPushButton(T::close);
    close->setObjectName(QStringLiteral("cmdBeenden"));
    close->setAutoDefault(false);
    // Closing goes through reject, so pending tips are settled before the window goes.
    connect(close, &QPushButton::clicked, this, &TipRoundWindow::reject);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    fillReadable(*this, state.backColour);
    applyTabStyle(*m_tabs, settings, state);

    // The export is built anew each time it is asked for, from whichever tab is shown.
    new ExportActions(*this, m_dialogs, [this] { return shownExport(); });

    // Both tabs must already be built here, since showMatchday and setChanged use m_grid and
    // m_apply.
    showMatchday(tipOpeningMatchday(state.season));
    showStandings(state.season.lastPlayedMatchday());
    // Filling the grid counts as no change, so the apply button starts disabled.
    setChanged(false);
    m_grid->setFocus();
}

TipRoundWindow::~TipRoundWindow() = default;

QWidget* TipRoundWindow::buildMatchdayTab()
{
    const Season& season = m_state.season;
    m_matchdayChoice = new QComboBox;
    m_matchdayChoice->setObjectName(QStringLiteral("cboSpieltag"));
    // One entry per matchday at index m - 1; trimmed so an empty date leaves no trailing spaces.
    // stepTo receives index + 1.
    for (int m = 1; m <= season.matchdayCount(); ++m)
        m_matchdayChoice->addItem(
            QStringLiteral("%1. Spieltag  %2").arg(m).arg(season.matchdayDate(m)).trimmed());
    connect(m_matchdayChoice, &QComboBox::activated, this,
            [this](int index) { stepTo(index + 1); });
    m_matchdayCaption = new QLabel;
    m_matchdayCaption->setObjectName(QStringLiteral("lblSpieltag"));
    QFont bold = m_matchdayCaption->font();
    bold.setBold(true);
    m_matchdayCaption->setFont(bold);

    m_grid = makeTable(QStringLiteral("grdTipps"));
    m_grid->setMinimumSize(760, 330);
    // The filter receives the grid's key presses so tips are typed by ResultTyping rather than by
    // a cell editor.
    m_grid->installEventFilter(this);
    // Every cursor move checks the tip just left and repaints the cursor colour.
    connect(m_grid, &QTableWidget::currentCellChanged, this, &TipRoundWindow::currentCellChanged);

    m_apply = new QPushButton(T::apply);
    m_apply->setObjectName(QStringLiteral("cmdUebernehmen"));
    m_apply->setAutoDefault(false);
    connect(m_apply, &QPushButton::clicked, this, &TipRoundWindow::apply);

    auto* page = new QWidget;
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(m_matchdayCaption, 1);
    choiceRow->addWidget(m_matchdayChoice);
    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(new QLabel(QStringLiteral("Rücktaste = Zeichen löschen, Entf = Tipp löschen")));
    applyRow->addStretch();
    applyRow->addWidget(m_apply);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choiceRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(applyRow);
    return page;
}

QWidget* TipRoundWindow::buildStandingsTab()
{
    m_standingsCaption = new QLabel;
    m_standingsCaption->setObjectName(QStringLiteral("lblStand"));
    QFont bold = m_standingsCaption->font();
    bold.setBold(true);
    m_standingsCaption->setFont(bold);
    m_standingsTo = new QSpinBox;
    m_standingsTo->setObjectName(QStringLiteral("spnStandBis"));
    // 0 is allowed, giving the table before any matchday.
    m_standingsTo->setRange(0, m_state.season.matchdayCount());
    m_standingsTo->setValue(m_state.season.lastPlayedMatchday());
    m_standingsTo->setMinimumWidth(64);
    // Connected after setValue, so no standings are computed while the tab is being built; the
    // constructor draws them itself.
    connect(m_standingsTo, &QSpinBox::valueChanged, this, &TipRoundWindow::showStandings);
    auto* toLabel = new QLabel(T::standingsAfter);
    toLabel->setBuddy(m_standingsTo);
    m_standings = makeTable(QStringLiteral("grdStand"));
    m_standings->setMinimumHeight(160);
    m_points = makeTable(QStringLiteral("grdPunkteJeSpieltag"));
    m_points->setMinimumHeight(120);
    auto* print = new QPushButton(T::printStandings);
    print->setObjectName(QStringLiteral("cmdStandDrucken"));
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &TipRoundWindow::printStandings);

    auto* page = new QWidget;
    auto* toRow = new QHBoxLayout;
    toRow->addWidget(m_standingsCaption, 1);
    toRow->addWidget(toLabel);
    toRow->addWidget(m_standingsTo);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(toRow);
    layout->addWidget(m_standings, 2);
    layout->addWidget(new QLabel(T::matchdayPoints));
    layout->addWidget(m_points, 1);
    layout->addWidget(print, 0, Qt::AlignLeft);
    return page;
}

bool TipRoundWindow::hasChanges() const
{
    // The enabled state of the apply button doubles as the flag for unsaved tips.
    return m_apply->isEnabled();
}

void TipRoundWindow::setChanged(bool changed)
{
    m_apply->setEnabled(changed);
}

// Example with two players: column 5 gives offset 2, player 1; column 4 gives odd offset 1, -1;
// column 7 gives offset 4, player 2, which is out of range, -1; column 2 gives a negative offset,
// -1.
int TipRoundWindow::playerOfColumn(int column) const
{
    const int offset = column - kFirstTipColumn;
    if (offset < 0 || offset % 2 != 0 || offset / 2 >= m_round.players().size())
        return -1;
    return offset / 2;
}

// A copy of m_round with the grid's tips of the shown matchday laid over it, used to score and
// export unsaved tips; nothing is saved.
TipRound TipRoundWindow::shownRound() const
{
    TipRound round = m_round;
    for (int row = 0; row < gameRows(); ++row) {
        for (int p = 0; p < m_round.players().size(); ++p) {
            const QTableWidgetItem* cell = m_grid->item(row, tipColumn(p));
            const QString text = cell ? cell->text() : QString();
            // An empty cell clears the tip; text that is not a valid tip is skipped, so the round
            // keeps its earlier tip for that game.
            if (text.isEmpty() || isTipText(text))
                round.setTip(m_matchday, m_games[row].first, m_games[row].second, p, text);
        }
    }
    return round;
}

void TipRoundWindow::showMatchday(int matchday)
{
    const Season& season = m_state.season;
    // Out-of-range matchdays are ignored and the grid stays as it is.
    if (matchday < 1 || matchday > season.matchdayCount())
        return;
    // The cursor is kept only when the same matchday is redrawn; a new matchday starts at the
    // first game of the first player.
    const int keptRow = m_matchday == matchday ? m_grid->currentRow() : 0;
    const int keptColumn = m_matchday == matchday ? m_grid->currentColumn() : kFirstTipColumn;
    m_matchday = matchday;
    // setCurrentIndex does not emit activated, so this does not reenter stepTo.
    m_matchdayChoice->setCurrentIndex(matchday - 1);
    const TipMatchday view = tipMatchday(season, m_round, matchday);
    const ExportTable table = tipMatchdayExport(season, view);
    // m_filling makes currentCellChanged ignore the cursor moves caused by filling, so no tip is
    // checked against a half-built grid.
    m_filling = true;
    m_grid->setUpdatesEnabled(false);
    fillTable(*m_grid, table);
    // m_games and m_shownTips follow the order of view.games, which must match the grid rows;
    // m_shownTips keeps the tips as drawn so apply can tell which ones were typed.
    m_games.clear();
    m_shownTips.clear();
    for (const TipMatchdayGame& game : view.games) {
        m_games.emplace_back(game.homeShort, game.awayShort);
        QStringList tips;
        for (const TipCell& tip : game.tips)
            tips << tip.tip;
        m_shownTips.push_back(tips);
    }
    // Row gameRows() is the row after the games and is drawn bold; tip columns are kept at least
    // 64 pixels wide for typing.
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        QFont font = m_grid->item(gameRows(), c)->font();
        font.setBold(true);
        m_grid->item(gameRows(), c)->setFont(font);
        if (playerOfColumn(c) >= 0)
            m_grid->setColumnWidth(c, std::max(m_grid->columnWidth(c), 64));
    }
    m_matchdayCaption->setText(table.caption);
    // The cursor is placed only when there is a game and a player; a kept column that is no longer
    // a tip column, for example after a player was removed, falls back to the first one.
    if (gameRows() > 0 && !m_round.players().isEmpty()) {
        const int row = std::clamp(keptRow, 0, gameRows() - 1);
        const int column = playerOfColumn(keptColumn) >= 0 ? keptColumn : kFirstTipColumn;
        m_grid->setCurrentCell(row, column);
        // currentCellChanged is muted while filling, so the yellow is set here.
        m_grid->item(row, column)->setBackground(kYellow);
    }
    m_grid->setUpdatesEnabled(true);
    m_filling = false;
}

// Scores the typed but unsaved tips by rebuilding the export from shownRound.
void TipRoundWindow::refreshPoints()
{
    const ExportTable table =
        tipMatchdayExport(m_state.season, tipMatchday(m_state.season, shownRound(), m_matchday));
    m_matchdayCaption->setText(table.caption);
    for (std::size_t r = 0; r < table.rows.size() && int(r) < m_grid->rowCount(); ++r) {
        const QStringList cells = shownCells(table, r);
        for (int c = 0; c < cells.size() && c < m_grid->columnCount(); ++c) {
            // Only points and other non-tip cells, and the whole row after the games, are
            // overwritten; the typed tip text is left untouched.
            if (playerOfColumn(c) < 0 || int(r) == gameRows())
                m_grid->item(int(r), c)->setText(cells[c]);
        }
    }
}

void TipRoundWindow::showStandings(int last)
{
    // The same standings feed both the tip table and the points per matchday, so both end at the
    // matchday passed as last.
    const TipStandings standings = computeTipStandings(m_state.season, m_round, last);
    const ExportTable table = tipStandingsExport(m_state.season, standings);
    fillTable(*m_standings, table);
    fillTable(*m_points, tipMatchdayPointsExport(m_state.season, standings));
    m_standingsCaption->setText(table.caption);
}

ExportTable TipRoundWindow::shownExport() const
{
    // The matchday tab exports what the grid shows, typed tips included; the standings tab exports
    // only what m_round holds.
    if (m_tabs->currentIndex() == 0)
        return tipMatchdayExport(m_state.season, tipMatchday(m_state.season, shownRound(), m_matchday));
    return tipStandingsExport(m_state.season,
                              computeTipStandings(m_state.season, m_round, m_standingsTo->value()));
}

void TipRoundWindow::currentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    // Moves made while showMatchday fills the grid are not checked or coloured.
    if (m_filling)
        return;
    // previousRow is negative when there was no earlier cell.
    if (previousRow >= 0 && previousRow < m_grid->rowCount()) {
        if (QTableWidgetItem* old = m_grid->item(previousRow, previousColumn))
            old->setBackground(kWhite);
        // The tip just left is checked only if it is a game's tip cell, the window is visible and
        // the cursor really moved; the points then follow the new text.
        if (playerOfColumn(previousColumn) >= 0 && previousRow < gameRows() && isVisible() &&
            (previousRow != row || previousColumn != column)) {
            checkCell(previousRow, previousColumn);
            refreshPoints();
        }
    }
    // Without games or players there is no tip cell to move the cursor to.
    if (row < 0 || gameRows() == 0 || m_round.players().isEmpty())
        return;
    // The cursor rests in the tip columns of the games only: a click on a
    // points cell goes to the tip beside it.
    int wantedRow = std::min(row, gameRows() - 1);
    // Example with two players (tips in columns 3 and 5): a click on column 4 goes to min(3, 5) =
    // 3, on column 6 to min(5, 5) = 5, on column 1 to 3, and a click on the totals row goes to the
    // last game.
    int wantedColumn = column;
    if (column < kFirstTipColumn)
        wantedColumn = kFirstTipColumn;
    else if (playerOfColumn(column) < 0)
        wantedColumn = std::min(column - 1, tipColumn(int(m_round.players().size()) - 1));
    // setCurrentCell reenters this method with the wanted cell, which then gets the yellow;
    // returning here avoids colouring the refused cell.
    if (wantedRow != row || wantedColumn != column) {
        m_grid->setCurrentCell(wantedRow, wantedColumn);
        return;
    }
    m_grid->item(row, column)->setBackground(kYellow);
}

bool TipRoundWindow::checkCell(int row, int column)
{
    // A passed check leaves the change flag as it is; a failed one turns the apply button on.
    if (ResultTyping::checkCell(m_grid->item(row, column), m_dialogs, this))
        return true;
    setChanged(true);
    return false;
}

// Enter moves down the player's column; from the last game to the first
// game of the next player.
void TipRoundWindow::moveOn(int row, int column)
{
    // Needs a tip column: playerOfColumn(column) must be at least 0 and the round must have
    // players, or the modulo below divides by zero.
    if (row + 1 < gameRows()) {
        m_grid->setCurrentCell(row + 1, column);
        return;
    }
    // Example with three players: Enter on the last game of player 2 gives (2 + 1) % 3 = 0, the
    // first game of player 0.
    const int next = (playerOfColumn(column) + 1) % int(m_round.players().size());
    m_grid->setCurrentCell(0, tipColumn(next));
}

bool TipRoundWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the grid are handled here; everything else goes the usual way.
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    // cell is null outside the tip cells of the games; keys still go to typeKey, but nothing is
    // written to the grid.
    QTableWidgetItem* cell = row >= 0 && row < gameRows() && playerOfColumn(column) >= 0
                                 ? m_grid->item(row, column)
                                 : nullptr;
    auto* key = static_cast<QKeyEvent*>(event);
    // Left and Right go from player to player, past the points between.
    if (cell && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        // At the first or last player the move is refused, but the key is still consumed so the
        // cursor does not step onto a points column.
        const int player = playerOfColumn(column) + (key->key() == Qt::Key_Right ? 1 : -1);
        if (player >= 0 && player < m_round.players().size())
            m_grid->setCurrentCell(row, tipColumn(player));
        return true;
    }
    QString text = cell ? cell->text() : QString();
    // typeKey edits the local copy of the text; keys it does not handle fall through to the
    // table's own handling.
    const ResultTyping::Outcome typed = ResultTyping::typeKey(*key, text, m_dialogs, this);
    if (!typed.handled)
        return QDialog::eventFilter(watched, event);
    if (cell && typed.changed) {
        cell->setText(text);
        setChanged(true);
    }
    // When typing is finished, the cell is checked and the points recomputed; the cursor moves on
    // only if the check passed.
    if (cell && typed.finish) {
        const bool passed = checkCell(row, column);
        refreshPoints();
        if (passed)
            moveOn(row, column);
    }
    return true;
}

void TipRoundWindow::changeEvent(QEvent* event)
{
    // When the window becomes active on the matchday tab, for example after a message box, the
    // grid gets focus back so typing can go on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_tabs->currentIndex() == 0)
        m_grid->setFocus();
    QDialog::changeEvent(event);
}

std::optional<TipRound> TipRoundWindow::roundOnFile()
{
    // Each change starts from the file as it is now; a read failure is reported and returns
    // nothing.
    ReadResult<TipRound> round = loadTipRound(m_state.dataFolder, m_state.season.seasonLabel());
    if (!round) {
        m_dialogs.message(this, T::unreadable(round.error().toString()), MessageIcon::Stop);
        return std::nullopt;
    }
    return std::move(*round);
}

bool TipRoundWindow::save(const TipRound& round)
{
    const WriteResult written = saveTipRound(m_state.dataFolder, m_state.season.seasonLabel(), round);
    if (!written) {
        m_dialogs.message(this, T::notSaved(written.error().message), MessageIcon::Stop);
        return false;
    }
    // m_round is replaced only after a successful write, so it always matches what was saved last.
    m_round = round;
    return true;
}

bool TipRoundWindow::apply()
{
    // Returns false, which settleChanges passes on, when there is nothing to apply.
    if (gameRows() == 0 || m_round.players().isEmpty())
        return false;
    // The cell under the cursor has not been checked yet, because checks run when the cursor
    // leaves a cell.
    if (playerOfColumn(m_grid->currentColumn()) >= 0 && m_grid->currentRow() < gameRows())
        checkCell(m_grid->currentRow(), m_grid->currentColumn());
    // What the file holds now is the base; only the tips the user changed
    // are written, each to its player by name.
    std::optional<TipRound> round = roundOnFile();
    // If the file cannot be read, the typed tips stay pending.
    if (!round) {
        setChanged(true);
        return false;
    }
    for (int row = 0; row < gameRows(); ++row) {
        for (int p = 0; p < m_round.players().size(); ++p) {
            const QString typed = m_grid->item(row, tipColumn(p))->text();
            const int player = round->playerIndex(m_round.players().at(p));
            // Only tips that differ from those drawn are written, so tips changed in the file
            // since then are not overwritten; players are matched by name, a player missing from
            // the file is skipped, and invalid text is not written.
            if (typed != m_shownTips[row].value(p) && player >= 0 &&
                (typed.isEmpty() || isTipText(typed)))
                round->setTip(m_matchday, m_games[row].first, m_games[row].second, player, typed);
        }
    }
    // A failed save keeps the typed tips and the apply button on.
    if (!save(*round)) {
        setChanged(true);
        return false;
    }
    setChanged(false);
    // Redrawing from the saved round also renews m_shownTips for the next apply.
    showMatchday(m_matchday);
    showStandings(m_standingsTo->value());
    return true;
}

bool TipRoundWindow::settleChanges()
{
    // Without pending tips, the caller may go ahead at once.
    if (!hasChanges())
        return true;
    // The user is asked whether to apply; the answer that applies runs apply, the other drops the
    // typed tips. The return value tells the caller whether to go on.
    return ResultTyping::settle(m_dialogs, this, T::askApply, &m_asking, [this] { return apply(); },
                                [this] {
                                    setChanged(false);
                                    showMatchday(m_matchday); // the tips as the file has them
                                });
}

void TipRoundWindow::stepTo(int matchday)
{
    // A different matchday is shown only once pending tips are settled.
    if (matchday != m_matchday && settleChanges())
        showMatchday(matchday);
    // If the user declined, the chooser goes back to the matchday still shown.
    m_matchdayChoice->setCurrentIndex(m_matchday - 1);
    m_grid->setFocus();
}

void TipRoundWindow::reject()
{
    // Escape and the close button both end here; the window stays open while tips are unsettled.
    if (settleChanges())
        QDialog::reject();
}

void TipRoundWindow::addPlayer()
{
    // Settled first, because the redraw after saving would drop typed tips.
    if (!settleChanges())
        return;
    const std::optional<QString> typed = m_dialogs.input(this, T::newPlayerPrompt, QString());
    if (!typed)
        return;
    std::optional<TipRound> round = roundOnFile();
    if (!round)
        return;
    // The name is trimmed and checked against the round as it is on file; an empty problem text
    // means the name is accepted.
    const QString name = typed->trimmed();
    if (const QString problem = playerNameProblem(*round, name); !problem.isEmpty()) {
        m_dialogs.message(this, T::nameRefused(problem), MessageIcon::Exclamation);
        return;
    }
    round->addPlayer(name);
    if (save(*round)) {
        showMatchday(m_matchday);
        showStandings(m_standingsTo->value());
    }
}

std::optional<QString> TipRoundWindow::choosePlayer(const QString& prompt)
{
    // The list offered comes from m_round; without players there is nothing to choose.
    if (m_round.players().isEmpty()) {
        m_dialogs.message(this, T::noPlayers, MessageIcon::Exclamation);
        return std::nullopt;
    }
    if (!settleChanges())
        return std::nullopt;
    const std::optional<int> chosen = m_dialogs.choose(this, prompt, m_round.players());
    // The chosen index is checked against the list it came from.
    if (!chosen || *chosen < 0 || *chosen >= m_round.players().size())
        return std::nullopt;
    return m_round.players().at(*chosen);
}

void TipRoundWindow::renamePlayer()
{
    const std::optional<QString> chosen = choosePlayer(T::chooseToRename);
    if (!chosen)
        return;
    const QString old = *chosen;
    const std::optional<QString> typed = m_dialogs.input(this, T::renamePrompt(old), old);
    // A cancelled dialog or an unchanged name does nothing.
    if (!typed || typed->trimmed() == old)
        return;
    const QString name = typed->trimmed();
    std::optional<TipRound> round = roundOnFile();
    if (!round)
        return;
    // The player is looked up by the old name in the round just read, and that index goes along
    // with the new name to playerNameProblem.
    const int player = round->playerIndex(old);
    if (const QString problem = playerNameProblem(*round, name, player); !problem.isEmpty()) {
        m_dialogs.message(this, T::nameRefused(problem), MessageIcon::Exclamation);
        return;
    }
    // If the player is no longer on file, nothing is renamed; otherwise the user confirms first.
    if (player < 0 || !m_dialogs.question(this, T::askRename(old, name)))
        return;
    round->renamePlayer(player, name);
    if (save(*round)) {
        showMatchday(m_matchday);
        showStandings(m_standingsTo->value());
    }
}

void TipRoundWindow::removePlayer()
{
    const std::optional<QString> chosen = choosePlayer(T::chooseToRemove);
    if (!chosen)
        return;
    const QString name = *chosen;
    if (!m_dialogs.question(this, T::askRemove(name), MessageIcon::Question, false))
        return;
    std::optional<TipRound> round = roundOnFile();
    if (!round)
        return;
    // The player is removed by name from the round just read, not by its place in m_round.
    round->removePlayer(round->playerIndex(name));
    if (save(*round)) {
        showMatchday(m_matchday);
        showStandings(m_standingsTo->value());
    }
}

void TipRoundWindow::setRule(TipRule rule)
{
    // A rule change is saved at once, without settling typed tips.
    std::optional<TipRound> round = roundOnFile();
    if (round && round->rule != rule) {
        round->rule = rule;
        if (save(*round)) {
            // Typed tips not yet applied stay in the grid.
            if (hasChanges())
                refreshPoints();
            else
                showMatchday(m_matchday);
            showStandings(m_standingsTo->value());
        }
    }
    // Set from m_round, so after a failed read or save the chooser shows the rule as saved.
    m_rule->setCurrentIndex(m_rule->findData(int(m_round.rule)));
}

void TipRoundWindow::printSheet()
{
    const Season& season = m_state.season;
    const int next = nextMatchday(season);
    // The sheet is for the next matchday; once it lies past the last matchday the season is over
    // and nothing is printed.
    if (next > season.matchdayCount()) {
        m_dialogs.message(this, T::seasonOver, MessageIcon::Exclamation);
        return;
    }
    if (m_round.players().isEmpty()) {
        m_dialogs.message(this, T::noPlayers, MessageIcon::Exclamation);
        return;
    }
    // The sheet is built from m_round, so only saved players and tips appear on it.
    const TipSheet sheet = tipSheet(season, m_round, next);
    PrintService(this, m_dialogs)
        .printPicture([&](QPainter& painter, const QRectF& page) { paintTipSheet(painter, page, sheet); },
                      tipSheetOrientation(sheet));
}

void TipRoundWindow::printStandings()
{
    // Printed from m_round, so typed tips not yet applied do not count.
    const TipStandings standings =
        computeTipStandings(m_state.season, m_round, m_standingsTo->value());
    const ExportTable table = tipStandingsExport(m_state.season, standings);
    const ExportTable points = tipMatchdayPointsExport(m_state.season, standings);
    QStringList lines{table.caption, QString()};
    lines << alignedLines(table) << QString() << T::matchdayPoints;
    // The points per matchday in blocks of a half season, so that a page
    // in portrait holds them.
    const std::size_t block = std::max(1, m_state.season.firstHalfMatchdays());
    for (std::size_t first = 1; first < points.columns.size(); first += block) {
        const std::size_t end = std::min(first + block, points.columns.size());
        ExportTable part;
        // Each block repeats the first column and the first cell of every row, so every block
        // names its rows.
        part.columns = {points.columns.front()};
        part.columns.insert(part.columns.end(), points.columns.begin() + first, points.columns.begin() + end);
        for (const auto& row : points.rows) {
            part.rows.push_back({row.front()});
            part.rows.back().insert(part.rows.back().end(), row.begin() + first, row.begin() + end);
        }
        lines << alignedLines(part) << QString();
    }
    // A fixed-pitch font keeps the lines made by alignedLines lined up in columns.
    PrintService(this, m_dialogs).printLines(lines, fixedPitchFont(10));
}

} // namespace torvio
