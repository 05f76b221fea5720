#pragma once

#include "season/Season.h"
#include "stats/alltime/Evaluation.h"

#include <array>

namespace torvio::alltime {

// How often each result occurred over the seasons read: [home][away] goals
// 0 … 15; a result with more goals for one side is not in the matrix but in
// the three outcome counts.
struct ResultCounts : OutcomeCounts
{
    static constexpr int kMaxGoals = 15;
    std::array<std::array<long long, kMaxGoals + 1>, kMaxGoals + 1> count{};
};

ResultCounts countResults(const EvaluationInput& input, QStringList* messages);

// The result matrix and the results by frequency (kind 22).
Evaluation resultMatrix(const EvaluationInput& input, const CatalogueKind& kind);

// The results sorted by frequency with the share of home wins, draws and away
// wins (kind 45).
Evaluation resultFrequencies(const EvaluationInput& input, const CatalogueKind& kind);

} // namespace torvio::alltime
