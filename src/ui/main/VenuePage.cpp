/*
 * Fills the home or the away tab; which one is fixed by the venue given to the constructor. The
 * tab has a standings table from the matching table of ShownTables and a list of one club's games
 * at that venue. refresh keeps a pointer to the app state, rebuilds the table and the club
 * chooser, and lists the favourite's games. Choosing a club later calls listGames, which reads the
 * season through that pointer. Club numbers start at 1, while chooser rows start at 0.
 */
#include "ui/main/VenuePage.h"

#include "standings/TableText.h"
#include "ui/common/AppState.h"
#include "ui/main/MainTexts.h"
#include "ui/main/TableViews.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace torvio {

VenuePage::VenuePage(Venue venue, QWidget* parent) : MainPage(parent), m_venue(venue)
{
}

void VenuePage::build()
{
    const bool home = m_venue == Venue::Home;
    m_table = makeListView(home ? QStringLiteral("lvHeimTab") : QStringLiteral("lvAuswTab"),
                           {QStringLiteral("#"), QStringLiteral("Verein"), QStringLiteral("Sp"),
                            QStringLiteral("gw"), QStringLiteral("ue"), QStringLiteral("vl"),
                            QStringLiteral("Tore"), QStringLiteral("Diff"), QStringLiteral("Pkt")});
    m_games = makeListView(home ? QStringLiteral("lvMannErgHeim") : QStringLiteral("lvMannErgAusw"),
                           {QStringLiteral("Spieltag"), QStringLiteral("Heim-Mannschaft"),
                            QStringLiteral("Gast-Mannschaft"), QStringLiteral("Ergebnis")});
    // fitListView is never applied to this list, so this scroll bar policy stays and the list can
    // hold more games than fit in its space.
    m_games->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_chooser = new QComboBox;
    m_chooser->setObjectName(home ? QStringLiteral("cboSaisonteamsH") : QStringLiteral("cboSaisonteamsA"));
    // A long club name must not widen the window.
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_chooser->setMinimumContentsLength(26);
    auto* label = new QLabel(home ? MainTexts::homeGamesOf : MainTexts::awayGamesOf);
    label->setObjectName(QStringLiteral("lblTeamChooser"));
    // activated reports a 0-based row, and chooser row 0 is club 1.
    connect(m_chooser, &QComboBox::activated, this, [this](int index) { listGames(index + 1); });

    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(label);
    chooserRow->addWidget(m_chooser);
    chooserRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(chooserRow);
    right->addWidget(m_games, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_table, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
}

MainTab VenuePage::tab() const
{
    return m_venue == Venue::Home ? MainTab::Home : MainTab::Away;
}

QString VenuePage::title() const
{
    return m_venue == Venue::Home ? MainTexts::tabHome : MainTexts::tabAway;
}

void VenuePage::refresh(const AppState& state, const ShownTables& tables)
{
    m_state = &state;
    const Season& season = state.season;
    const bool home = m_venue == Venue::Home;
    const Table& table = home ? tables.home : tables.away;
    const QColor colour = home ? kHomeGreen : kAwayRed;
    const QString favourite = season.favouriteLong();
    m_table->clear();
    m_table->setHidden(table.rows.empty()); // no season: no empty table either
    // The heading of column 7 follows the season's goal rule, and so does that column's tooltip
    // below.
    m_table->headerItem()->setText(7, goalValueHeader(table.goalRule));
    QTreeWidgetItem* selected = nullptr;
    for (const StandingsRow& row : table.rows) {
        // blockTexts gives the seven values of the row's home or away part, for columns 2 to 8.
        // at() requires all seven to be present.
        const QStringList block = blockTexts(home ? row.home : row.away, table);
        auto* item = new QTreeWidgetItem;
        setCell(item, 0, rankText(row.rank));
        setCell(item, 1, row.longName, CellStyle{!favourite.isEmpty() && row.longName == favourite, {}, {}});
        for (int i = 0; i < 7; ++i) {
            // All seven value cells take the venue colour. Only i == 6 (column 8, Pkt) is bold,
            // and only i == 5 (column 7, the goal-value column) gets the goal-rule tooltip.
            setCell(item, 2 + i, block.at(i), CellStyle{i == 6, colour, i == 5 ? goalValueTooltip(table.goalRule) : QString()});
            item->setTextAlignment(2 + i, Qt::AlignRight | Qt::AlignVCenter);
        }
        // Overrides the right alignment set in the loop, so column 6, Tore, is centred.
        item->setTextAlignment(6, Qt::AlignHCenter | Qt::AlignVCenter);
        m_table->addTopLevelItem(item);
        if (!favourite.isEmpty() && row.longName == favourite)
            selected = item;
    }
    fitListView(m_table);
    if (selected)
        m_table->setCurrentItem(selected);

    m_chooser->clear();
    for (int i = 1; i <= season.teamCount(); ++i)
        m_chooser->addItem(QLatin1Char(' ') + season.team(i).longName);
    const int fav = season.favouriteIndex();
    // A favouriteIndex of 0 or less counts as no favourite, and club 1 is listed instead. With no
    // clubs at all, listGames only clears the list.
    listGames(fav > 0 ? fav : 1);
}

void VenuePage::listGames(int team)
{
    m_games->clear();
    // The list is cleared first, so an out-of-range club or a missing state leaves it empty and
    // leaves the chooser as it was.
    if (!m_state || team < 1 || team > m_state->season.teamCount())
        return;
    const Season& season = m_state->season;
    const QList<TeamGame> games = teamGames(season, team, m_venue);
    for (const TeamGame& g : games) {
        auto* item = new QTreeWidgetItem;
        setCell(item, 0, g.date);
        // The chosen club's side is bold in each game.
        setCell(item, 1, season.team(g.home).longName, CellStyle{g.home == team, {}, {}});
        setCell(item, 2, season.team(g.away).longName, CellStyle{g.away == team, {}, {}});
        setCell(item, 3, g.result);
        item->setTextAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
        m_games->addTopLevelItem(item);
    }
    for (int c = 0; c < 4; ++c)
        m_games->resizeColumnToContents(c);
    // Keeps the chooser on the listed club when listGames is called from refresh rather than from
    // the chooser.
    m_chooser->setCurrentIndex(team - 1);
}

} // namespace torvio
