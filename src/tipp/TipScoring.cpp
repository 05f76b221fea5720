/*
 * Scores one tip against one result under the round's rule, checking the hits from best to worst.
 */
#include "tipp/TipScoring.h"

#include "season/Season.h"

namespace torvio {

std::optional<TipScore> scoreTip(const QString& tip, const QString& result, TipRule rule)
{
    Score tipped, played;
    if (!parseResult(tip, &tipped) || !parseResult(result, &played))
        return std::nullopt;
    // Example, 3-2-1 with 2:1 played: the tip 2:1 gets 3, 1:0 (difference 1) gets 2, 3:0 (home
    // win) gets 1, 1:1 gets 0.
    const int best = rule == TipRule::FourThreeTwo ? 4 : 3;
    if (tipped.home == played.home && tipped.away == played.away)
        return TipScore{TipHit::Exact, best};
    // An exact hit also has the right difference, so it must be tested first.
    if (tipped.home - tipped.away == played.home - played.away)
        return TipScore{TipHit::Difference, best - 1};
    if (homeOutcome(tipped) == homeOutcome(played))
        return TipScore{TipHit::Tendency, best - 2};
    return TipScore{TipHit::Wrong, 0};
}

} // namespace torvio
