#pragma once

#include "stats/alltime/Evaluation.h"

namespace torvio::alltime {

// One club per season that is best or worst in a count (goals, goals
// against, goal difference, home or away record, wins, defeats, draws,
// points): kinds 11 to 20 and 24 to 31.
Evaluation seasonRecordClubs(const EvaluationInput& input, const CatalogueKind& kind);

// Every season's goal total and goal average: kinds 32 to 34.
Evaluation seasonGoalTotals(const EvaluationInput& input, const CatalogueKind& kind);

// The eternal table of every register club over all seasons: kind 37.
Evaluation eternalTable(const EvaluationInput& input, const CatalogueKind& kind);

} // namespace torvio::alltime
