/*
 * Builds the data for two season charts. positionCurves runs the placements statistic once for
 * each club asked for and keeps the places up to the last played matchday, along with the table
 * bands from the season's header. matchdayGoalsChart turns the counts of countMatchdayGoals into
 * one bar per matchday.
 */
#include "stats/season/SeasonCharts.h"

#include "stats/season/GoalReports.h"
#include "stats/season/Placements.h"

#include <algorithm>

namespace torvio {

PositionCurves positionCurves(const Season& season, const std::vector<int>& teams)
{
    PositionCurves curves;
    curves.seasonLabel = season.seasonLabel();
    curves.teamCount = season.teamCount();
    curves.lastMatchday = season.lastPlayedMatchday();
    // The relegation band is set only when the count lies between 1 and teamCount − 1. For
    // example, 18 teams with 3 relegated gives 16.
    if (season.relegatedCount > 0 && season.relegatedCount < season.teamCount())
        curves.relegatedFrom = season.teamCount() - season.relegatedCount + 1;
    const int favourite = season.favouriteIndex();
    for (int team : teams) {
        const SeasonStatResult result = placements(season, team);
        const auto* grid = std::get_if<PlacementGrid>(&result);
        // placements answers with something other than a grid (a message) for a club it cannot
        // show, and that club is left out of the curves.
        if (!grid)
            continue;
        PositionCurve curve;
        curve.team = team;
        curve.longName = season.team(team).longName.trimmed();
        curve.favourite = team == favourite;
        // The grid's entries after the last played matchday are 0, so only the first lastMatchday
        // entries are copied.
        curve.places.assign(grid->positions.begin(),
                            grid->positions.begin() +
                                std::min<size_t>(curves.lastMatchday, grid->positions.size()));
        curves.clubs.push_back(std::move(curve));
    }
    return curves;
}

MatchdayGoalsChart matchdayGoalsChart(const Season& season)
{
    const MatchdayGoals counted = countMatchdayGoals(season);
    MatchdayGoalsChart chart;
    chart.seasonLabel = season.seasonLabel();
    chart.total = counted.total;
    chart.games = counted.played;
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        // The counts are indexed by matchday number from 1. A matchday without a result gets −1
        // rather than 0, so a bar of no goals can be told from no games, and it does not count
        // towards matchdaysPlayed.
        const bool played = counted.games[m] > 0;
        chart.goals.push_back(played ? counted.goals[m] : -1);
        chart.matchdaysPlayed += played ? 1 : 0;
    }
    return chart;
}

} // namespace torvio
