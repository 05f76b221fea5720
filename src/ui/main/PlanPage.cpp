/*
 * Shows the next matchday's kick-offs as a list beside the plan text built from them. refresh
 * copies the season's kick-offs into m_games, keeps pointers to the app state and the overall
 * table, and renders the text. The shift buttons change one game in m_games, re-sort the list and
 * refill it. The text follows those edits only when rebuildText runs again. build has to run
 * before refresh, because refresh fills the widgets that build creates.
 */
#include "ui/main/PlanPage.h"

#include "richtext/StyledDocument.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Fonts.h"
#include "ui/common/Printing.h"
#include "ui/common/StepIcons.h"
#include "ui/main/MainTexts.h"
#include "ui/main/TableViews.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace torvio {

namespace {
QPushButton* planButton(const QString& text, const QString& tip, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}
} // namespace

PlanPage::PlanPage(Dialogs& dialogs, QWidget* parent) : MainPage(parent), m_dialogs(dialogs)
{
}

void PlanPage::build()
{
    // Column 4 holds each game's sort key. fillList fills it, but it is hidden here, and
    // fitListView skips hidden columns when it sizes the view.
    m_list = makeListView(QStringLiteral("lvSptZeiten"),
                          {QStringLiteral("Datum"), QStringLiteral("Uhrzeit"),
                           QStringLiteral("Heimmannschaft"), QStringLiteral("Gastmannschaft"),
                           QStringLiteral("Sort")});
    m_list->setColumnHidden(4, true);
    m_text = new QTextEdit;
    m_text->setObjectName(QStringLiteral("rtfSpTgPlan"));
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->document()->setDefaultFont(fixedPitchFont(9));
    // As wide as the plan's lines, so that only the height scrolls; a few
    // lines high at least, and otherwise as high as the window leaves room.
    const QFontMetrics lines(m_text->document()->defaultFont());
    m_text->setMinimumSize(lines.horizontalAdvance(QString(100, QLatin1Char('0'))) +
                               2 * m_text->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                           lines.lineSpacing() * 8);

    // The texts as the user knows them; the direction stands beside them as an arrow icon.
    auto* dayEarlier = planButton(QStringLiteral("Tag"), MainTexts::dayEarlierTip, QStringLiteral("cmdTagFrueher"));
    auto* timeEarlier = planButton(QStringLiteral("Uhr"), MainTexts::timeEarlierTip, QStringLiteral("cmdUhrFrueher"));
    auto* timeLater = planButton(QStringLiteral("Uhr"), MainTexts::timeLaterTip, QStringLiteral("cmdUhrSpaeter"));
    auto* dayLater = planButton(QStringLiteral("Tag"), MainTexts::dayLaterTip, QStringLiteral("cmdTagSpaeter"));
    for (QPushButton* b : {dayEarlier, timeEarlier})
        b->setIcon(stepIcon(StepPicture::Left));
    // The later buttons are laid out right to left, so their right arrow stands after the text,
    // while the earlier buttons keep the arrow before it.
    for (QPushButton* b : {timeLater, dayLater}) {
        b->setIcon(stepIcon(StepPicture::Right));
        b->setLayoutDirection(Qt::RightToLeft);
    }
    auto* rebuild = planButton(MainTexts::rebuildPlan, MainTexts::rebuildPlanTip, QStringLiteral("cmdSpieltagsplan"));
    auto* print = planButton(MainTexts::printPlan, QString(), QStringLiteral("cmdDrucken"));
    // The day buttons move the selected game by one day and the time buttons by 30 minutes. Each
    // call passes only one non-zero amount, and shiftSelected takes the day branch whenever days
    // is non-zero.
    connect(dayEarlier, &QPushButton::clicked, this, [this] { shiftSelected(-1, 0); });
    connect(dayLater, &QPushButton::clicked, this, [this] { shiftSelected(1, 0); });
    connect(timeEarlier, &QPushButton::clicked, this, [this] { shiftSelected(0, -30); });
    connect(timeLater, &QPushButton::clicked, this, [this] { shiftSelected(0, 30); });
    connect(rebuild, &QPushButton::clicked, this, &PlanPage::rebuildText);
    connect(print, &QPushButton::clicked, this, &PlanPage::print);

    auto* caption = new QLabel(MainTexts::planCaption);
    caption->setObjectName(QStringLiteral("lblSptZeiten"));
    auto* shiftRow = new QHBoxLayout;
    for (QPushButton* b : {dayEarlier, timeEarlier, timeLater, dayLater})
        shiftRow->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(caption);
    left->addWidget(m_list);
    left->addLayout(shiftRow);
    left->addWidget(rebuild);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_text, 1);
    right->addWidget(print, 0, Qt::AlignLeft);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

QString PlanPage::title() const
{
    return MainTexts::tabPlan;
}

void PlanPage::refresh(const AppState& state, const ShownTables& tables)
{
    // Both pointers are kept for rebuildText and are always set together, so a non-null m_state
    // means m_table is usable too. They point at the main window's objects, which rebuildText
    // dereferences later.
    m_state = &state;
    m_table = &tables.overall;
    // Reloads the kick-offs from the season, so any shifts made since the last refresh are
    // dropped.
    m_games = kickOffList(state.season);
    m_list->setHidden(state.season.teamCount() == 0); // no season: no empty list either
    fillList(-1);
    rebuildText();
}

void PlanPage::fillList(int selectedRow)
{
    m_list->clear();
    for (const KickOff& k : m_games) {
        auto* item = new QTreeWidgetItem;
        setCell(item, 0, k.dateText);
        setCell(item, 1, k.time);
        setCell(item, 2, k.home);
        setCell(item, 3, k.away);
        setCell(item, 4, k.sortKey());
        m_list->addTopLevelItem(item);
    }
    fitListView(m_list);
    // Empty once the season is over, the list still shows its headings whole.
    m_list->setMinimumWidth(m_list->header()->length() + 2 * m_list->frameWidth());
    if (selectedRow >= 0 && selectedRow < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(selectedRow));
}

void PlanPage::shiftSelected(int days, int minutes)
{
    QTreeWidgetItem* current = m_list->currentItem();
    if (!current || !current->isSelected())
        return;
    const int row = m_list->indexOfTopLevelItem(current);
    // The list rows mirror m_games one to one, so the row index is also the index into m_games.
    if (row < 0 || row >= m_games.size())
        return;
    KickOff moved = m_games[row];
    // The shift works on a copy. m_games is written only when shiftDay or shiftTime reports a
    // change; otherwise the list and its selection stay as they were.
    const bool changed = days != 0 ? shiftDay(moved, days) : shiftTime(moved, minutes);
    if (!changed)
        return;
    m_games[row] = moved;
    sortKickOffs(m_games);
    // The moved game stays selected after the re-sort.
    int newRow = 0;
    // Finds the moved game again by its pair of clubs. If several games match, the last one wins;
    // if none matches, newRow stays 0.
    for (int i = 0; i < m_games.size(); ++i) {
        if (m_games[i].home == moved.home && m_games[i].away == moved.away)
            newRow = i;
    }
    // Only the list is refilled here; the plan text stays as it is until the rebuild button calls
    // rebuildText.
    fillList(newRow);
}

void PlanPage::rebuildText()
{
    if (!m_state)
        return;
    if (m_state->season.teamCount() == 0) {
        m_text->setPlainText(MainTexts::planNoSeason);
        return;
    }
    // The plan is built from m_games, so it includes the user's shifts. Moving the cursor to the
    // start then shows the plan from its top.
    renderStyledText(buildMatchdayPlan(m_state->season, *m_table, m_games), *m_text->document());
    m_text->moveCursor(QTextCursor::Start);
}

void PlanPage::print()
{
    // Prints the text as it is currently shown, so shifts that have not yet been rebuilt into it
    // are not printed.
    PrintService(this, m_dialogs).printTextEdit(*m_text, true);
}

} // namespace torvio
