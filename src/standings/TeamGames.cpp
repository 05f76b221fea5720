#include "standings/TeamGames.h"

namespace torvio {

QList<TeamGame> teamGames(const Season& season, int team, Venue venue)
{
    QList<TeamGame> games;
    if (team < 1 || team > season.teamCount())
        return games;
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        for (int g = 1; g <= season.gamesPerMatchday(); ++g) {
            const int h = season.homeTeam(g, m);
            const int a = season.awayTeam(g, m);
            if ((venue == Venue::Home ? h : a) != team || h == 0 || a == 0)
                continue;
            games.append({m, season.matchdayDate(m), h, a, season.result(h, a)});
        }
    }
    return games;
}

} // namespace torvio
