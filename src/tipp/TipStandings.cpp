/*
 * Sums the tip scores of every player over matchdays 1 to last by building each matchday's view
 * with tipMatchday. It then orders the players and gives them ranks, with equal rows sharing one
 * rank.
 */
#include "tipp/TipStandings.h"

#include "season/Season.h"
#include "tipp/TipMatchday.h"

#include <algorithm>

namespace torvio {

namespace {

bool sameRank(const TipStandingsRow& a, const TipStandingsRow& b)
{
    return a.points == b.points && a.exact == b.exact && a.difference == b.difference;
}

} // namespace

TipStandings computeTipStandings(const Season& season, const TipRound& round, int last)
{
    TipStandings standings;
    // A negative last gives no matchdays, and a last beyond the season stops at its final
    // matchday.
    standings.last = std::clamp(last, 0, season.matchdayCount());
    for (int p = 0; p < round.players().size(); ++p) {
        TipStandingsRow row;
        row.player = p;
        row.name = round.players().at(p);
        standings.rows.push_back(row);
    }
    for (int m = 1; m <= standings.last; ++m) {
        const TipMatchday view = tipMatchday(season, round, m);
        for (TipStandingsRow& row : standings.rows)
            row.matchdayPoints.push_back(view.totals.at(row.player));
        for (const TipMatchdayGame& game : view.games) {
            for (TipStandingsRow& row : standings.rows) {
                const std::optional<TipScore>& score = game.tips.at(row.player).score;
                // No score means no tip or no result yet, so it is left out of tips as well as of
                // the hits.
                if (!score)
                    continue;
                ++row.tips;
                row.points += score->points;
                row.exact += score->hit == TipHit::Exact;
                row.difference += score->hit == TipHit::Difference;
                row.tendency += score->hit == TipHit::Tendency;
            }
        }
    }
    // The stable sort keeps players equal in points, exact hits and difference hits in the round's
    // order; tendency hits never break a tie.
    std::stable_sort(standings.rows.begin(), standings.rows.end(),
                     [](const TipStandingsRow& a, const TipStandingsRow& b) {
                         if (a.points != b.points)
                             return a.points > b.points;
                         if (a.exact != b.exact)
                             return a.exact > b.exact;
                         return a.difference > b.difference;
                     });
    for (std::size_t i = 0; i < standings.rows.size(); ++i)
        standings.rows[i].rank = i > 0 && sameRank(standings.rows[i], standings.rows[i - 1])
                                     ? standings.rows[i - 1].rank
                                     : int(i) + 1;
    return standings;
}

} // namespace torvio
