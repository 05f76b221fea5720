#pragma once

#include "stats/alltime/Evaluation.h"

namespace torvio::alltime {

// Single games over all seasons: the games with the most goals, the highest
// home wins and home defeats, the highest draws (kinds 8, 9, 10, 40).
Evaluation singleGameRecords(const EvaluationInput& input, const CatalogueKind& kind);

// The matchdays with the most and with the fewest goals (kinds 46, 47).
Evaluation matchdayGoals(const EvaluationInput& input, const CatalogueKind& kind);

// The highest wins and defeats of the chosen club, at home and away
// (kinds 41 to 44).
Evaluation teamGameRecords(const EvaluationInput& input, const CatalogueKind& kind);

} // namespace torvio::alltime
