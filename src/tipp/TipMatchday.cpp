/*
 * Builds the view of one matchday of a Tipprunde from the season and the round. It lists each
 * paired game with its clubs, its stored result and every player's tip and score, and it sums each
 * player's points on that matchday. tipOpeningMatchday picks the matchday such a view starts on.
 */
#include "tipp/TipMatchday.h"

#include "season/Season.h"
#include "standings/GameWalk.h"
#include "standings/MatchdayPlan.h"

#include <algorithm>

namespace torvio {

TipMatchday tipMatchday(const Season& season, const TipRound& round, int matchday)
{
    TipMatchday view;
    view.matchday = matchday;
    view.players = round.players();
    // Totals hold one zero per player even when the matchday is out of range, so a caller can
    // index them by player without checking.
    view.totals.assign(round.players().size(), 0);
    if (matchday < 1 || matchday > season.matchdayCount())
        return view;
    view.date = season.matchdayDate(matchday);
    forEachPairedGame(season, matchday, matchday, [&](const SeasonGame& g) {
        TipMatchdayGame game;
        game.game = g.game;
        game.home = g.home;
        game.away = g.away;
        game.homeShort = season.team(g.home).shortName;
        game.awayShort = season.team(g.away).shortName;
        game.homeName = season.team(g.home).longName;
        game.awayName = season.team(g.away).longName;
        game.result = *g.result;
        // Tips are found by matchday and the clubs' short names; a game nobody tipped gives null,
        // and its cells all stay empty with no score.
        const TipGame* tips = round.game(matchday, game.homeShort, game.awayShort);
        for (int p = 0; p < round.players().size(); ++p) {
            TipCell cell;
            // QStringList::value gives an empty text for a player beyond the entry's list, which
            // scores as no tip.
            cell.tip = tips ? tips->tips.value(p) : QString();
            cell.score = scoreTip(cell.tip, game.result, round.rule);
            if (cell.score)
                view.totals[p] += cell.score->points;
            game.tips.push_back(cell);
        }
        view.games.push_back(game);
    });
    return view;
}

int tipOpeningMatchday(const Season& season)
{
    // Example: with 34 matchdays and a next matchday of 35, the clamp gives 34; with no matchdays
    // the upper bound max(0, 1) = 1 keeps it from falling below the lower bound, which std::clamp
    // requires.
    return std::clamp(nextMatchday(season), 1, std::max(season.matchdayCount(), 1));
}

} // namespace torvio
