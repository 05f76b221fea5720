/*
 * Walks one season's fixture grid and hands each counted game to the callbacks. Each slot's
 * pairing is looked up and its result read by the archive's score parser. Two optional callbacks
 * let one walk serve both per-game and per-matchday counts.
 */
#include "stats/alltime/GameScan.h"

#include "stats/alltime/Archive.h"

namespace torvio::alltime {

void scanSeasonGames(const Season& season, const std::function<void(const ScannedGame&)>& game,
                     const std::function<void(int matchday, int goals)>& matchdayJudged)
{
    const int games = season.gamesPerMatchday();
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        int goals = 0;
        for (int j = 1; j <= games; ++j) {
            ScannedGame g;
            g.matchday = m;
            g.home = season.homeTeam(j, m);
            g.away = season.awayTeam(j, m);
            if (g.home == 0 || g.away == 0)
                continue;
            g.result = &season.result(g.home, g.away);
            if (!archiveScore(*g.result, &g.homeGoals, &g.awayGoals))
                continue;
            goals += g.homeGoals + g.awayGoals;
            if (game)
                game(g);
            // Goals are summed before this test, so the total includes the last game; a last slot
            // that was skipped by an earlier continue means no call for that matchday.
            if (j == games && matchdayJudged)
                matchdayJudged(m, goals);
        }
    }
}

} // namespace torvio::alltime
