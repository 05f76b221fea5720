#include "tipp/TipScoring.h"

#include "season/Season.h"

namespace torvio {

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

std::optional<TipScore> scoreTip(const QString& tip, const QString& result, TipRule rule)
{
    Score tipped, played;
    if (!isTipText(tip) || !parseResult(tip, &tipped) || !parseResult(result, &played))
        return std::nullopt;
    const int best = rule == TipRule::FourThreeTwo ? 4 : 3;
    const int tippedDifference = tipped.home - tipped.away;
    const int playedDifference = played.home - played.away;
    if (tipped.home == played.home && tipped.away == played.away)
        return TipScore{TipHit::Exact, best};
    if (tippedDifference == playedDifference)
        return TipScore{TipHit::Difference, best - 1};
    if (sign(tippedDifference) == sign(playedDifference))
        return TipScore{TipHit::Tendency, best - 2};
    return TipScore{TipHit::Wrong, 0};
}

} // namespace torvio
