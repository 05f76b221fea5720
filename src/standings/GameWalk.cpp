/*
 * Non-template walks over a season's games, built on the walk templates.
 */
#include "standings/GameWalk.h"

namespace torvio {

std::vector<SeasonGame> countedGames(const Season& season)
{
    std::vector<SeasonGame> games;
    forEachCountedGame(season, [&](const SeasonGame& game) { games.push_back(game); });
    return games;
}

int matchdayOfPairing(const Season& season, int home, int away)
{
    int found = 0;
    forEachPairedGame(season, 1, season.matchdayCount(), [&](const SeasonGame& game) {
        // The found test keeps the earliest matchday, but the walk still runs on to the season's
        // end.
        if (found == 0 && game.home == home && game.away == away)
            found = game.matchday;
    });
    return found;
}

} // namespace torvio
