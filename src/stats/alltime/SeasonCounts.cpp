/*
 * Adds up one season's counted games into a home and an away block per club, under the season's
 * points per win, plus the season's goal and game totals.
 */
#include "stats/alltime/SeasonCounts.h"

#include "standings/GameWalk.h"

namespace torvio::alltime {

SeasonCounts countSeason(const Season& season)
{
    SeasonCounts counts;
    counts.clubs.resize(size_t(season.teamCount()) + 1);
    forEachCountedGame(season, [&](const SeasonGame& game) {
        const Score& s = game.score;
        counts.clubs[size_t(game.home)].home.addGame(s.home, s.away, season.pointsPerWin);
        // The away club's goals go first, so each block holds goals from the club's own side.
        counts.clubs[size_t(game.away)].away.addGame(s.away, s.home, season.pointsPerWin);
        counts.goals += s.home + s.away;
        ++counts.games;
    });
    return counts;
}

} // namespace torvio::alltime
