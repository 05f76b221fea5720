/*
 * Takes one matchday's results at a time in a three-column grid of home team, away team and
 * result, with a list of frequent scores and arrows to step between matchdays. Keys typed on the
 * grid are caught by eventFilter and handed to ResultTyping; any edit enables "Übernehmen", and
 * that button's enabled state is the only record of pending changes. apply rereads the season
 * file, writes only the results that differ from what showMatchday last displayed, saves, and only
 * then replaces the shared season. Stepping away, closing and the season-window registration all
 * pass through settleChanges first. m_filling keeps currentCellChanged quiet while the grid is
 * refilled.
 */
#include "ui/results/ResultsEntryDialog.h"

#include "season/EntryRules.h"
#include "season/SeasonStore.h"
#include "standings/CarryOverUpdate.h"
#include "standings/GameWalk.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/HelpKey.h"
#include "ui/common/ResultTyping.h"
#include "ui/common/SeasonCaption.h"
#include "ui/common/WindowStyle.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace torvio {

namespace {

const QString kHeading = QStringLiteral(" Spieltags-Ergebnisse erfassen ");
const QString kAskApply = QStringLiteral(" Soll/en die Ergebnis-Änderung/en übernommen werden ? ");
// The frequent scores in list order, home goals first; a click on one enters it as typed.
const QStringList kScores = {
    QStringLiteral("0:0"), QStringLiteral("0:1"), QStringLiteral("0:2"), QStringLiteral("0:3"),
    QStringLiteral("0:4"), QStringLiteral("1:0"), QStringLiteral("1:1"), QStringLiteral("1:2"),
    QStringLiteral("1:3"), QStringLiteral("1:4"), QStringLiteral("2:0"), QStringLiteral("2:1"),
    QStringLiteral("2:2"), QStringLiteral("2:3"), QStringLiteral("2:4"), QStringLiteral("3:0"),
    QStringLiteral("3:1"), QStringLiteral("3:2"), QStringLiteral("3:3"), QStringLiteral("4:0"),
    QStringLiteral("4:1"), QStringLiteral("4:2"), QStringLiteral("4:3"), QStringLiteral("4:4")};
// The grid's third column holds the result, and the caret is always kept in it.
constexpr int kResultColumn = 2;
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

// The matchday arrows: a click (or the wheel) only requests a step, and the
// window decides whether and where to go. The box itself never changes its
// value on a step, so that a question in between cannot make it run on.
class MatchdayStepper : public QSpinBox
{
public:
    std::function<void(int)> stepRequested;
    // Overriding stepBy sends arrow clicks, the wheel and arrow keys to stepRequested and never
    // changes the value. The value changes only through showMatchday's setValue.
    void stepBy(int steps) override
    {
        // With no handler set, a step does nothing at all.
        if (stepRequested)
            stepRequested(steps);
    }
    // Stops a repeat of a held arrow: the box forgets the pressed button.
    void stopRepeating()
    {
        // Switching the box off and on again drops the pressed state, so a held arrow does not
        // keep sending steps.
        setEnabled(false);
        setEnabled(true);
    }
};

} // namespace

ResultsEntryDialog::ResultsEntryDialog(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmErgInput"));
    installHelpKey(*this, HelpTopic::resultsEntry);
    // The registration gets two callbacks: one settles pending changes and reports the outcome,
    // and one redisplays the current matchday from m_state.season. The redisplay is skipped while
    // edits are pending, so typing is not overwritten.
    m_registration = std::make_unique<SeasonWindowRegistration>(
        state, SeasonWindow{[this] { return settleChanges(); },
                            [this] {
                                if (!hasChanges()) // settled before the write
                                    showMatchday(m_matchday);
                            }});
    setWindowTitle(Dialogs::title());
    const Season& season = state.season;

    auto* title = new QLabel(kHeading);
    title->setObjectName(QStringLiteral("Label2"));
    QFont big = title->font();
    // The heading font is 1.4 times the label's default size, in bold.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    auto* caption = new SeasonCaption(QStringLiteral(" Saison"));
    caption->showSeason(season.seasonFileName);
    m_heading = new QLabel(QStringLiteral("1. Spieltag am "));
    m_heading->setObjectName(QStringLiteral("lblSptAnzeige"));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    m_heading->setFont(headingFont);

    buildGrid(season);
    QGroupBox* helpBox = buildInputHelp();
    buildMatchdayStepper(season);
    m_apply = new QPushButton(QStringLiteral("&Übernehmen"));
    m_apply->setObjectName(QStringLiteral("cmdUebernehmen"));
    auto* close = new QPushButton(QStringLiteral("&Beenden"));
    close->setObjectName(QStringLiteral("cmdBeenden"));
    connect(m_apply, &QPushButton::clicked, this, &ResultsEntryDialog::apply);
    connect(close, &QPushButton::clicked, this, &ResultsEntryDialog::reject);

    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("Frame1"));
    fillReadable(*frame, state.windowBackColour);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(m_grid, 1);
    frameLayout->addWidget(helpBox);

    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(caption);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(m_heading, 1);
    stepRow->addWidget(m_upDown);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(stepRow);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    fillBackground(*this, state.backColour);
    for (QLabel* l : {title, m_heading})
        l->setStyleSheet(QStringLiteral("color: white;"));

    // With no matchdays, showMatchday(1) returns at once and the grid stays empty.
    const int opening = season.matchdayCount() > 0 ? openingMatchday(season) : 1;
    showMatchday(opening);
    // The new button starts enabled and showMatchday does not touch it, so this clears the change
    // flag.
    setChanged(false);
    m_grid->setFocus();
}

void ResultsEntryDialog::buildGrid(const Season& season)
{
    // One row for each game of a matchday, with three columns.
    m_grid = new QTableWidget(season.gamesPerMatchday(), 3);
    m_grid->setObjectName(QStringLiteral("grdErgInput"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // No cell editor ever opens; every key reaches eventFilter through the filter installed below.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // With Tab navigation off, Tab is not used to move between cells and is left to the key
    // handling.
    m_grid->setTabKeyNavigation(false);
    m_grid->setColumnWidth(0, 230);
    m_grid->setColumnWidth(1, 230);
    m_grid->setColumnWidth(2, 90);
    m_grid->setMinimumWidth(560);
    // The minimum height fits one row per game plus 6 pixels, and at least one row. For 9 games
    // and 30-pixel rows it is 9 × 30 + 6 = 276.
    m_grid->setMinimumHeight(m_grid->verticalHeader()->defaultSectionSize() *
                                 std::max(season.gamesPerMatchday(), 1) +
                             6);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            &ResultsEntryDialog::currentCellChanged);
}

// The list of frequent results: a click enters one into the current game
// and moves on to the next.
QGroupBox* ResultsEntryDialog::buildInputHelp()
{
    m_help = new QListWidget;
    m_help->setObjectName(QStringLiteral("List1"));
    m_help->addItems(kScores);
    m_help->setFixedWidth(70);
    connect(m_help, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // With no current cell the score goes into the first row.
        const int row = m_grid->currentRow() < 0 ? 0 : m_grid->currentRow();
        // This also catches a grid with no rows, where row 0 does not exist.
        if (row >= m_grid->rowCount())
            return;
        m_grid->item(row, kResultColumn)->setText(item->text());
        setChanged(true);
        // The caret moves on and wraps: with 9 rows, a score entered in row 8 moves it to row 0.
        moveToRow((row + 1) % m_grid->rowCount());
        m_grid->setFocus();
    });
    auto* helpBox = new QGroupBox(QStringLiteral(" Eingabehilfe "));
    helpBox->setObjectName(QStringLiteral("fraEingabehilfe"));
    auto* helpLayout = new QVBoxLayout(helpBox);
    helpLayout->addWidget(m_help);
    helpLayout->addWidget(new QLabel(QStringLiteral("Rücktaste = Zeichen löschen")));
    helpLayout->addWidget(new QLabel(QStringLiteral("Entf = Ergebnis löschen")));
    return helpBox;
}

void ResultsEntryDialog::buildMatchdayStepper(const Season& season)
{
    auto* stepper = new MatchdayStepper;
    stepper->stepRequested = [this, stepper](int steps) {
        // settleChanges below may open a dialog, so the repeat of a held arrow is cut off first.
        if (hasChanges()) // a question comes: a held arrow must not step on behind it
            stepper->stopRepeating();
        // The target is clamped to 1 through the matchday count. Stepping up from 34 of 34 gives
        // 34, which stepTo ignores as the same matchday.
        stepTo(std::clamp(m_matchday + steps, 1, std::max(m_state.season.matchdayCount(), 1)));
    };
    m_upDown = stepper;
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    m_upDown->setToolTip(QStringLiteral(" Spieltage blättern "));
    // With no matchdays the range is still 1 to 1, because a spin box needs a non-empty range.
    m_upDown->setRange(1, std::max(season.matchdayCount(), 1));
    m_upDown->setKeyboardTracking(false);
    // The control takes clicks on its arrows only: it never keeps the
    // keyboard focus, so that typed results always reach the grid.
    m_upDown->setFocusPolicy(Qt::NoFocus);
    // The box's number field gets the same treatment, so clicking it neither edits the value nor
    // takes focus.
    if (QLineEdit* number = m_upDown->findChild<QLineEdit*>()) {
        number->setReadOnly(true);
        number->setFocusPolicy(Qt::NoFocus);
    }
}

int ResultsEntryDialog::shownMatchday() const
{
    return m_matchday;
}

bool ResultsEntryDialog::hasChanges() const
{
    // "Übernehmen" is enabled exactly while results differ from what was last shown or saved, and
    // this flag is read by stepping, closing and the registration callbacks.
    return m_apply->isEnabled();
}

void ResultsEntryDialog::setChanged(bool changed)
{
    m_apply->setEnabled(changed);
}

void ResultsEntryDialog::showMatchday(int matchday)
{
    const Season& season = m_state.season;
    // Matchdays out of range are ignored and leave the grid and m_matchday as they were.
    if (matchday < 1 || matchday > season.matchdayCount())
        return;
    m_matchday = matchday;
    // The shared state also learns which matchday this window shows.
    m_state.shownMatchday = matchday;
    m_upDown->setValue(matchday);
    m_heading->setText(
        QStringLiteral("  %1. Spieltag am %2  ").arg(matchday).arg(season.matchdayDate(matchday)));
    // While this is set, clearContents and setCurrentCell below emit currentCellChanged without
    // checking cells or painting them.
    m_filling = true;
    m_grid->setUpdatesEnabled(false);
    // Clearing drops the cells of the previous matchday; only game slots get new cells below.
    m_grid->clearContents();
    const QString favourite = season.favouriteShort;
    forEachGameSlot(season, matchday, matchday, [&](const SeasonGame& game) {
        const int g = game.game;
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setBackground(kWhite);
            // Game numbers start at 1, so game g goes in row g − 1.
            m_grid->setItem(g - 1, c, item);
        }
        auto setName = [&](int column, int team) {
            QTableWidgetItem* item = m_grid->item(g - 1, column);
            // A team number of 0 leaves the name cell empty.
            item->setText(team > 0 ? season.team(team).longName : QString());
            QFont font = item->font();
            // The favourite club is found by comparing short names and is shown in bold.
            font.setBold(team > 0 && season.team(team).shortName == favourite);
            item->setFont(font);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        };
        setName(0, game.home);
        setName(1, game.away);
        QTableWidgetItem* result = m_grid->item(g - 1, kResultColumn);
        result->setText(*game.result);
        result->setTextAlignment(Qt::AlignCenter);
    });
    // This snapshot is the base that apply compares against. A row with no cell counts as an empty
    // result.
    m_shownResults.clear();
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_shownResults << (m_grid->item(row, kResultColumn) ? m_grid->item(row, kResultColumn)->text()
                                                             : QString());
    m_grid->setCurrentCell(0, kResultColumn);
    // The yellow highlight is painted by hand because m_filling kept currentCellChanged from doing
    // it.
    m_grid->item(0, kResultColumn)->setBackground(kYellow);
    m_grid->setUpdatesEnabled(true);
    m_filling = false;
}

void ResultsEntryDialog::moveToRow(int row)
{
    m_grid->setCurrentCell(row, kResultColumn);
}

void ResultsEntryDialog::currentCellChanged(int row, int column, int previousRow,
                                            int previousColumn)
{
    if (m_filling)
        return;
    // When the caret leaves a cell, that cell goes back to white. A result is checked only when
    // the caret changes row and the dialog is shown, so moving within a row or filling an unshown
    // dialog raises no message.
    if (previousRow >= 0 && previousRow < m_grid->rowCount()) {
        if (QTableWidgetItem* old = m_grid->item(previousRow, previousColumn))
            old->setBackground(kWhite);
        if (previousColumn == kResultColumn && isVisible() && previousRow != row)
            checkCell(previousRow);
    }
    if (row < 0)
        return;
    // A click on a name cell sends the caret to that row's result cell. The move emits this signal
    // again from the name cell, which is then whitened without a check, and the result cell is
    // painted yellow.
    if (column != kResultColumn) {
        m_grid->setCurrentCell(row, kResultColumn);
        return;
    }
    if (QTableWidgetItem* current = m_grid->item(row, kResultColumn))
        current->setBackground(kYellow);
}

bool ResultsEntryDialog::checkCell(int row)
{
    // A cell that ResultTyping rejects marks the matchday as changed, so leaving it passes through
    // settleChanges.
    if (ResultTyping::checkCell(m_grid->item(row, kResultColumn), m_dialogs, this))
        return true;
    setChanged(true);
    return false;
}

bool ResultsEntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the grid are handled here; anything else, and any key ResultTyping does
    // not handle, such as the arrow keys, takes the normal path.
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int row = m_grid->currentRow();
    QTableWidgetItem* cell = row >= 0 ? m_grid->item(row, kResultColumn) : nullptr;
    // typeKey edits this copy, which goes back into the cell only when it reports a change.
    QString text = cell ? cell->text() : QString();
    const ResultTyping::Outcome typed =
        ResultTyping::typeKey(*static_cast<QKeyEvent*>(event), text, m_dialogs, this);
    if (!typed.handled)
        return QDialog::eventFilter(watched, event);
    if (cell && typed.changed) {
        cell->setText(text);
        setChanged(true);
    }
    // A key that finishes the entry moves to the next row, wrapping to the first, but only if the
    // cell passes the check; otherwise the caret stays.
    if (cell && typed.finish && checkCell(row))
        moveToRow((row + 1) % m_grid->rowCount());
    // A handled key is consumed, so the grid never sees it.
    return true;
}

void ResultsEntryDialog::changeEvent(QEvent* event)
{
    // On coming back from another window the focus returns to the grid, so typed results land in a
    // cell.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_grid->setFocus();
    QDialog::changeEvent(event);
}

bool ResultsEntryDialog::apply()
{
    if (m_state.season.matchdayCount() == 0)
        return false;
    const int row = m_grid->currentRow();
    // The cell under the caret is checked first, as leaving it would do. Apply goes on whatever
    // that check finds.
    if (row >= 0)
        checkCell(row);
    // The results reach the shared season only once the file holds them: a
    // failed write leaves the season exactly as it was. What the file holds
    // now is the base, so that results written meanwhile by an update stay;
    // only the cells the user changed are written.
    const auto current = loadSeason(m_state.dataFolder, m_state.season.seasonFileName);
    Season season = current ? *current : m_state.season;
    forEachGameSlot(season, m_matchday, m_matchday, [&](const SeasonGame& game) {
        // A result is written only for games with both teams and a cell that differs from the
        // snapshot. If "1:0" was shown and left alone, the file's value stays even if another
        // writer has changed it; a typed "2:1" replaces it.
        const QString typed = m_grid->item(game.game - 1, kResultColumn)->text();
        if (game.home > 0 && game.away > 0 && typed != m_shownResults.value(game.game - 1))
            season.setResult(game.home, game.away, typed);
    });
    const WriteResult written = saveSeason(m_state.dataFolder, season);
    if (!written) {
        m_dialogs.message(this,
                          QStringLiteral(" Die Ergebnisse wurden nicht gespeichert.\n%1 ")
                              .arg(written.error().message),
                          MessageIcon::Stop);
        // A failed write keeps the changes pending, so the typed results stay in the grid.
        setChanged(true);
        return false;
    }
    m_state.season = std::move(season);
    setChanged(false);
    // Redisplaying after clearing the flag also refreshes m_shownResults to what was saved.
    showMatchday(m_matchday); // with what others wrote meanwhile
    // The season's last result: the clubs that stay are written for the next
    // season (again after a correction, as the order may have changed).
    const WriteResult carried = writeCarryOverIfComplete(m_state.dataFolder, m_state.season);
    if (!carried)
        m_dialogs.message(this, carryOverNotWritten(carried.error()), MessageIcon::Stop);
    return true;
}

bool ResultsEntryDialog::settleChanges()
{
    // With nothing pending there is no question to ask.
    if (!hasChanges())
        return true;
    // The settle call gets the question text, the m_asking flag and two callbacks: one applies and
    // reports success, and one only drops the pending flag. That second one leaves the grid as
    // typed, so stepTo redisplays a matchday itself.
    return ResultTyping::settle(
        m_dialogs, this, kAskApply, &m_asking, [this] { return apply(); },
        [this] { setChanged(false); });
}

void ResultsEntryDialog::stepTo(int matchday)
{
    // Stepping to the shown matchday does nothing, and a settle that returns false keeps the
    // current matchday and what was typed.
    if (matchday != m_matchday && settleChanges())
        showMatchday(matchday);
    // The focus goes back to the grid in every case, since a question may have taken it.
    m_grid->setFocus();
}

void ResultsEntryDialog::reject()
{
    // The Esc key and the close button both come here, so every way of closing asks about pending
    // results.
    if (settleChanges()) // else cancelled or a failed write: nothing typed is lost
        QDialog::reject();
}

} // namespace torvio
