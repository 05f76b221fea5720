/*
 * Derives matchday-by-matchday rankings by recomputing the overall table over matchdays 1 to m
 * with orderedTableRows, once for each played matchday. leaders takes the top row of each of those
 * tables. placements looks up one club in the rank lists from ranksAfterEachMatchday. Both return
 * a message instead of a result when no matchday has a result.
 */
#include "stats/season/Placements.h"

#include "standings/Table.h"
#include "stats/season/SeasonStatTexts.h"

namespace torvio {

std::vector<std::vector<int>> ranksAfterEachMatchday(const Season& season)
{
    std::vector<std::vector<int>> ranks;
    const int last = season.lastPlayedMatchday();
    ranks.reserve(last);
    for (int m = 1; m <= last; ++m) {
        // Each table starts at matchday 1 and ends at m, so every rank list is the cumulative
        // standing after m, not that matchday's form.
        const std::vector<StandingsRow> rows = orderedTableRows(season, 1, m, TableMode::Overall);
        std::vector<int> order;
        order.reserve(rows.size());
        for (const StandingsRow& row : rows)
            order.push_back(row.team);
        ranks.push_back(std::move(order));
    }
    return ranks;
}

SeasonStatResult leaders(const Season& season)
{
    const int last = season.lastPlayedMatchday();
    // The team check ensures the tables have rows, which rows.front() needs.
    if (last == 0 || season.teamCount() == 0)
        return StatMessage{SeasonStatTexts::noResults};
    const QString favourite = season.favouriteLong();
    StatList list;
    for (int m = 1; m <= last; ++m) {
        const std::vector<StandingsRow> rows = orderedTableRows(season, 1, m, TableMode::Overall);
        const StandingsRow& first = rows.front();
        const Block& o = first.overall;
        StatListRow row;
        row.cells = {first.longName,
                     QStringLiteral("%1. SpTg").arg(m),
                     QString::number(o.wins),
                     QString::number(o.draws),
                     QString::number(o.losses),
                     QStringLiteral("%1:%2").arg(o.goalsFor).arg(o.goalsAgainst),
                     QString::number(o.points)};
        // When no favourite is set, the empty name never marks a row.
        row.favourite = !favourite.isEmpty() && first.longName == favourite;
        list.rows.push_back(std::move(row));
    }
    return list;
}

SeasonStatResult placements(const Season& season, int team)
{
    if (team < 1 || team > season.teamCount())
        return StatMessage{SeasonStatTexts::noTeamChosen};
    if (season.lastPlayedMatchday() == 0)
        return StatMessage{SeasonStatTexts::noResults};
    PlacementGrid grid;
    grid.teamCount = season.teamCount();
    grid.matchdayCount = season.matchdayCount();
    // There is one position per scheduled matchday. Matchdays after the last played one stay 0,
    // and element m holds matchday m + 1.
    grid.positions.assign(grid.matchdayCount, 0);
    const auto ranks = ranksAfterEachMatchday(season);
    for (size_t m = 0; m < ranks.size(); ++m) {
        for (size_t r = 0; r < ranks[m].size(); ++r) {
            // The stored position is the 1-based rank. A club absent from a table leaves 0.
            if (ranks[m][r] == team)
                grid.positions[m] = int(r) + 1;
        }
    }
    return grid;
}

} // namespace torvio
