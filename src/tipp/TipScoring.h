#pragma once

#include "tipp/TipRound.h"

#include <QString>

#include <optional>

namespace torvio {

// What a tip hit, best first: the exact result, the right goal difference
// (a draw tipped as another draw included), the right tendency, nothing.
enum class TipHit { Exact, Difference, Tendency, Wrong };

struct TipScore
{
    TipHit hit = TipHit::Wrong;
    int points = 0;
};

// The score of a tip on a game's result under the rule: 3, 2, 1 or 0
// points ("3-2-1"), or 4, 3, 2 or 0 ("4-3-2"). An empty tip or a game
// without result scores nothing and counts as no tip: nullopt. Tip and
// result are read by the one result grammar of the program.
std::optional<TipScore> scoreTip(const QString& tip, const QString& result, TipRule rule);

} // namespace torvio
