/*
 * Collects one team's home or away games by walking every paired game of the season over all
 * matchdays, keeping those where the team stands on the chosen side and attaching the matchday's
 * date.
 */
#include "standings/TeamGames.h"

#include "standings/GameWalk.h"

namespace torvio {

QList<TeamGame> teamGames(const Season& season, int team, Venue venue)
{
    QList<TeamGame> games;
    if (team < 1 || team > season.teamCount())
        return games;
    forEachPairedGame(season, 1, season.matchdayCount(), [&](const SeasonGame& game) {
        if ((venue == Venue::Home ? game.home : game.away) == team)
            games.append({game.matchday, season.matchdayDate(game.matchday), game.home, game.away,
                          *game.result});
    });
    return games;
}

} // namespace torvio
