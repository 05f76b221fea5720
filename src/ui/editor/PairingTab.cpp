/*
 * Enters the pairings and date of one matchday at a time, with the club list on the left, the grid
 * of the matchday's games with a yellow cursor slot, and paging, slider and calendar controls.
 * Placing a club, by click or by Space or Enter in the list, writes its team number into m_pairing
 * at the cursor slot and moves the cursor from home to away and on to the next game; a check mark
 * means the club already stands in the shown matchday. m_filling is set while widgets are refilled
 * so their change signals do not call back into the tab. setClubs must run for a loaded season
 * first; pairings reach the season only through applyToSeason, while a picked date is written at
 * once.
 */
#include "ui/editor/PairingTab.h"

#include "season/EntryRules.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/StepIcons.h"
#include "ui/editor/EditorTexts.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace torvio {

namespace {
// Background of the cursor slot; every other cell is white, since grid selection is switched off.
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
// Text of a slot with no club.
const QString kNN = QStringLiteral("NN");
} // namespace

void PairingTab::buildClubList()
{
    m_clubs = new QTreeWidget;
    m_clubs->setObjectName(QStringLiteral("lvTeams"));
    m_clubs->setHeaderLabels({QStringLiteral("Saison-Mannschaften"), QStringLiteral("Kurzname")});
    m_clubs->setRootIsDecorated(false);
    m_clubs->setColumnWidth(0, 220);
    // Row index plus one is the season's team number, so the list must stay in the season's team
    // order.
    connect(m_clubs, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { placeClub(m_clubs->indexOfTopLevelItem(item) + 1); });
    // By keyboard: the arrows choose a club, Space or Enter places it.
    m_clubs->installEventFilter(this);
}

bool PairingTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_clubs || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys, the arrows among them, are not consumed so the list still moves its current
    // item; Space and Enter are always consumed, even when placing fails.
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const int team = m_clubs->indexOfTopLevelItem(m_clubs->currentItem()) + 1;
    if (team >= 1 && placeClub(team)) {
        // On to the next club still free, so that a matchday entered in
        // the order of the list needs no arrow at all.
        const int count = m_clubs->topLevelItemCount();
        // Searches forward with wrap-around from the placed club: with 8 clubs and team 5 placed,
        // teams 6, 7, 8, 1, 2, 3 and 4 are tried in turn; if all are checked, the current item
        // stays.
        for (int i = 1; i < count; ++i) {
            QTreeWidgetItem* next = m_clubs->topLevelItem((team - 1 + i) % count);
            if (next->checkState(0) != Qt::Checked) {
                m_clubs->setCurrentItem(next);
                break;
            }
        }
    }
    return true;
}

// Where the calendar opens when the matchday has no date yet: a week after
// the last dated matchday before it, or at the season's start in August.
QDate PairingTab::calendarStart() const
{
    const Season& season = m_state.season;
    // For matchday 5 with matchday 4 undated and matchday 3 dated, the calendar opens 14 days
    // after matchday 3's date.
    for (int m = m_matchday - 1; m >= 1; --m) {
        const QDate before = QDate::fromString(season.matchdayDate(m), QStringLiteral("dd.MM.yyyy"));
        if (before.isValid())
            return before.addDays(7 * (m_matchday - m));
    }
    return QDate(season.startYear(), 8, 1);
}

// Paging through the matchdays, the matchday's number and date, and the
// calendar to pick the date from.
QHBoxLayout* PairingTab::buildMatchdayRow()
{
    auto* back = new QToolButton;
    back->setObjectName(QStringLiteral("imgSptRueck"));
    back->setIcon(stepIcon(StepPicture::Left));
    auto* forward = new QToolButton;
    forward->setObjectName(QStringLiteral("imgSptVor"));
    forward->setIcon(stepIcon(StepPicture::Right));
    connect(back, &QToolButton::clicked, this, [this] { step(-1); });
    connect(forward, &QToolButton::clicked, this, [this] { step(1); });
    m_number = new QLineEdit;
    m_number->setObjectName(QStringLiteral("txtSptNr"));
    // Number and date are read-only; the date text is set only by the calendar, showPairings or
    // clearDate.
    m_number->setReadOnly(true);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setFixedWidth(40);
    m_date = new QLineEdit;
    m_date->setObjectName(QStringLiteral("txtSpieltag"));
    m_date->setReadOnly(true);
    m_date->setAlignment(Qt::AlignCenter);
    m_date->setFixedWidth(110);
    // Every change of the date text reruns the readiness test and keeps the calendar on that day;
    // a text that does not parse, such as an empty one, leaves the calendar where it is.
    connect(m_date, &QLineEdit::textChanged, this, [this](const QString& text) {
        runReadinessTest();
        const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        if (d.isValid())
            m_calendar->setSelectedDate(d);
    });
    auto* calendarButton = new QToolButton;
    calendarButton->setObjectName(QStringLiteral("cmdKalender"));
    calendarButton->setText(QStringLiteral("Kalender"));
    calendarButton->setToolTip(EditorTexts::calendarTip);
    m_calendar = new QCalendarWidget;
    m_calendar->setObjectName(QStringLiteral("MonthView1"));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_calendar->hide();
    // Toggles the calendar, first selecting the matchday's date or, without one, calendarStart, so
    // each opening starts from there.
    connect(calendarButton, &QToolButton::clicked, this, [this] {
        const QDate d = QDate::fromString(m_date->text(), QStringLiteral("dd.MM.yyyy"));
        m_calendar->setSelectedDate(d.isValid() ? d : calendarStart());
        m_calendar->setVisible(m_calendar->isHidden());
        if (m_calendar->isVisible())
            m_calendar->setFocus(); // the arrows choose the day, Enter takes it
    });
    // A mouse click and Enter or a double click both take the date.
    connect(m_calendar, &QCalendarWidget::clicked, this, &PairingTab::pickDate);
    connect(m_calendar, &QCalendarWidget::activated, this, &PairingTab::pickDate);
    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(back);
    dayRow->addWidget(m_number);
    dayRow->addWidget(new QLabel(QStringLiteral(". Spieltag am:")));
    dayRow->addWidget(m_date);
    dayRow->addWidget(calendarButton);
    dayRow->addWidget(forward);
    dayRow->addStretch();
    return dayRow;
}

// The slider over the matchdays and the grid of the matchday's games.
void PairingTab::buildSliderAndGrid()
{
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("sldSpieltage"));
    m_slider->setToolTip(EditorTexts::chooseMatchday);
    m_slider->setPageStep(1);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        // showPairings sets the slider itself; the m_filling and same-value checks keep that from
        // calling showPairings again.
        if (!m_filling && value != m_matchday)
            showPairings(value);
    });

    m_grid = new QTableWidget(0, 2);
    m_grid->setObjectName(QStringLiteral("grdSpieltagText"));
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Heim-Mannschaft"), QStringLiteral("Gast-Mannschaft")});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection); // the cursor cell shows yellow
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Grid rows count from 0, slots from 1; moves made by code through syncCurrentCell arrive
    // while m_filling is set and are ignored here.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (!m_filling && row >= 0 && column >= 0)
            chooseSlot(row + 1, column);
    });
}

PairingTab::PairingTab(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs)
{
    buildClubList();
    auto* clear = new QPushButton(EditorTexts::clearMarks);
    clear->setObjectName(QStringLiteral("cmdDelMark"));
    connect(clear, &QPushButton::clicked, this, &PairingTab::clearMarks);

    QHBoxLayout* dayRow = buildMatchdayRow();
    buildSliderAndGrid();

    auto* frame = new QGroupBox(QStringLiteral(" Spielplan "));
    frame->setObjectName(QStringLiteral("fraSpielplan"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(dayRow);
    frameLayout->addWidget(m_slider);
    frameLayout->addWidget(m_calendar);
    frameLayout->addWidget(m_grid, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_clubs, 1);
    left->addWidget(clear);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addWidget(frame, 3);
}

void PairingTab::setClubs()
{
    const Season& season = m_state.season;
    m_clubs->clear();
    for (int i = 1; i <= season.teamCount(); ++i) {
        auto* item =
            new QTreeWidgetItem(QStringList{season.team(i).longName, season.team(i).shortName});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
        m_clubs->addTopLevelItem(item);
    }
    m_filling = true;
    // The range is at least 1 so the slider stays valid for a season with no matchdays; m_filling
    // is set because setRange may move the value and emit valueChanged before the grid is built.
    m_slider->setRange(1, std::max(season.matchdayCount(), 1));
    m_filling = false;
    showPairings(1);
}

void PairingTab::setCell(int row, int column, const QString& text)
{
    // Each call puts in a fresh white, non-editable item; row counts from 1 like the game number.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(kWhite);
    item->setForeground(Qt::black);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setItem(row - 1, column, item);
}

void PairingTab::showPairings(int matchday)
{
    const Season& season = m_state.season;
    // An out-of-range matchday leaves everything as shown.
    if (matchday < 1 || matchday > season.matchdayCount())
        return;
    m_filling = true;
    m_matchday = matchday;
    // The shown matchday is also published in the shared state.
    m_state.shownMatchday = matchday;
    // All checks are cleared first and then set from the season's pairings, so the marks describe
    // the shown matchday.
    for (int i = 0; i < m_clubs->topLevelItemCount(); ++i)
        m_clubs->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    const int games = season.gamesPerMatchday();
    m_grid->clearContents();
    m_grid->setRowCount(games);
    m_pairing.assign(games, {0, 0});
    // Each matchday starts with the cursor on the first game's home slot.
    m_cursorRow = 1;
    m_cursorColumn = 0;
    for (int j = 1; j <= games; ++j) {
        const int h = season.homeTeam(j, matchday);
        const int a = season.awayTeam(j, matchday);
        m_pairing[j - 1] = {h, a};
        setCell(j, 0, h > 0 ? season.team(h).longName : kNN);
        // The away club is shown and checked only when the home club is set; a game with no home
        // club shows NN in both slots.
        setCell(j, 1, h > 0 && a > 0 ? season.team(a).longName : kNN);
        if (h > 0)
            m_clubs->topLevelItem(h - 1)->setCheckState(0, Qt::Checked);
        if (h > 0 && a > 0)
            m_clubs->topLevelItem(a - 1)->setCheckState(0, Qt::Checked);
    }
    m_number->setText(QString::number(matchday));
    m_slider->setValue(matchday);
    m_date->setText(season.matchdayDate(matchday));
    markCursor(); // the slot the next club goes to shows before the first one is placed
    // The arrows start from the first club still free.
    for (int i = 0; i < m_clubs->topLevelItemCount(); ++i) {
        if (m_clubs->topLevelItem(i)->checkState(0) != Qt::Checked) {
            m_clubs->setCurrentItem(m_clubs->topLevelItem(i));
            break;
        }
    }
    m_filling = false;
    runReadinessTest();
}

void PairingTab::syncCurrentCell()
{
    // m_filling is saved and restored, not cleared, so a call from inside showPairings does not
    // end its filling early.
    const bool filling = m_filling;
    m_filling = true;
    if (m_cursorRow >= 1 && m_cursorRow <= m_grid->rowCount())
        m_grid->setCurrentCell(m_cursorRow - 1, m_cursorColumn);
    m_filling = filling;
}

void PairingTab::markCursor()
{
    // Every cell is repainted white before the cursor cell turns yellow, so only one yellow cell
    // remains.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            if (QTableWidgetItem* item = m_grid->item(r, c))
                item->setBackground(kWhite);
    if (QTableWidgetItem* item = m_grid->item(m_cursorRow - 1, m_cursorColumn))
        item->setBackground(kYellow);
    syncCurrentCell();
}

bool PairingTab::placeClub(int team)
{
    // A club number outside the list, or a grid with no games, places nothing.
    if (team < 1 || team > m_clubs->topLevelItemCount() || m_pairing.empty())
        return false;
    const int firstHalf = m_state.season.firstHalfMatchdays();
    // Second-half matchdays are not edited here; the message gets the matchday and its number
    // minus the first-half count, for example 20 and 17 give 3.
    if (m_matchday > firstHalf) {
        m_dialogs.message(this, EditorTexts::mirroredMatchday(m_matchday, m_matchday - firstHalf),
                          MessageIcon::Information);
        return false;
    }
    QTreeWidgetItem* club = m_clubs->topLevelItem(team - 1);
    // A checked club is refused with a message and the cursor stays.
    if (club->checkState(0) == Qt::Checked) {
        m_dialogs.message(this, EditorTexts::alreadyPlaced, MessageIcon::Stop);
        return false;
    }
    club->setCheckState(0, Qt::Checked);
    setCell(m_cursorRow, m_cursorColumn, m_state.season.team(team).longName);
    int& slot = m_pairing[m_cursorRow - 1][m_cursorColumn];
    // The old number is kept to decide below whether that club becomes free.
    const int overwritten = slot;
    slot = team;
    // A club that leaves its slot is free again, unless it stands in another one.
    if (overwritten >= 1 && overwritten <= m_clubs->topLevelItemCount() && overwritten != team) {
        bool elsewhere = false;
        for (const auto& game : m_pairing)
            elsewhere = elsewhere || game[0] == overwritten || game[1] == overwritten;
        if (!elsewhere)
            m_clubs->topLevelItem(overwritten - 1)->setCheckState(0, Qt::Unchecked);
    }
    // After the last game's away club the cursor goes back to its home slot.
    if (m_cursorColumn == 0) {
        m_cursorColumn = 1;
    } else {
        m_cursorColumn = 0;
        // From game 1's away slot the cursor goes to game 2's home slot.
        if (m_cursorRow < int(m_pairing.size()))
            ++m_cursorRow;
    }
    markCursor();
    // edited is emitted on every placement, while the pairing itself reaches the season only in
    // applyToSeason.
    emit edited();
    runReadinessTest();
    return true;
}

void PairingTab::chooseSlot(int row, int column)
{
    if (row < 1 || row > int(m_pairing.size()) || column < 0 || column > 1)
        return;
    m_cursorRow = row;
    m_cursorColumn = column;
    markCursor();
    runReadinessTest();
}

void PairingTab::clearMarks()
{
    // Only the check marks go: the grid and m_pairing keep their clubs, so every club can be
    // placed again.
    for (int i = 0; i < m_clubs->topLevelItemCount(); ++i)
        m_clubs->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void PairingTab::pickDate(const QDate& date)
{
    const QString text = date.toString(QStringLiteral("dd.MM.yyyy"));
    // Setting the text fires textChanged, which reruns the readiness test and selects the day in
    // the calendar.
    m_calendar->hide();
    m_date->setText(text);
    // The date goes into the season at once, unlike the pairing.
    if (m_matchday >= 1 && m_matchday <= m_state.season.matchdayCount())
        m_state.season.setMatchdayDate(m_matchday, text);
    emit edited();
    runReadinessTest();
}

void PairingTab::clearDate()
{
    // The textChanged handler reruns the readiness test, which now fails for want of a date.
    m_date->clear();
}

void PairingTab::step(int delta)
{
    const int target = m_matchday + delta;
    // Paging stops at the first and last matchday.
    if (target < 1 || target > m_state.season.matchdayCount())
        return;
    showPairings(target);
}

bool PairingTab::isReady() const
{
    // A date counts when its text is exactly ten characters, the length of dd.MM.yyyy;
    // isCompletePairing checks the pairing against the team count.
    return isCompletePairing(m_pairing, m_state.season.teamCount()) && m_matchday >= 1 &&
           m_matchday <= m_state.season.matchdayCount() && m_date->text().size() == 10;
}

QString PairingTab::whyNotReady() const
{
    if (isReady())
        return QString();
    // A missing date is named before an incomplete pairing.
    if (m_date->text().size() != 10)
        return EditorTexts::noDate(m_matchday);
    return EditorTexts::pairingIncomplete(m_matchday);
}

void PairingTab::runReadinessTest()
{
    // Nothing is emitted while widgets are refilled; showPairings emits once at its end.
    if (!m_filling)
        emit readinessChanged(isReady());
}

void PairingTab::applyToSeason()
{
    Season& season = m_state.season;
    if (m_matchday < 1 || m_matchday > season.matchdayCount())
        return;
    // The date is written for every matchday, second-half ones included.
    season.setMatchdayDate(m_matchday, m_date->text());
    // Second-half pairings are always the mirror of the first half.
    if (m_matchday > season.firstHalfMatchdays())
        return;
    // Game j's home club goes to pairing position 2j-1 and its away club to 2j, so game 2 fills
    // positions 3 and 4; numbers are clamped to 0 through the team count first.
    for (int j = 1; j <= int(m_pairing.size()); ++j) {
        season.setPairing(2 * j - 1, m_matchday,
                          std::clamp(m_pairing[j - 1][0], 0, season.teamCount()));
        season.setPairing(2 * j, m_matchday,
                          std::clamp(m_pairing[j - 1][1], 0, season.teamCount()));
    }
}

} // namespace torvio
