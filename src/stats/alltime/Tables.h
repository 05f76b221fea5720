#pragma once

#include "stats/alltime/Evaluation.h"

// Evaluations built from the final or half-season table of every season. The
// clubs of a season are ranked by the one table of the program (computeTable),
// so a season never has two different placings.
namespace torvio::alltime {

// The columns of a record in the exports, after the place or season and
// the club: games, wins, draws, defeats, then goals and points as pairs,
// each pair followed by its difference where the list shows one.
std::vector<FieldColumn> recordColumns(bool differences);

Evaluation allChampions(const EvaluationInput& input, const CatalogueKind& kind);         // 23
Evaluation championToLastGaps(const EvaluationInput& input, const CatalogueKind& kind);   // 35
Evaluation bestRelegated(const EvaluationInput& input, const CatalogueKind& kind);        // 36
Evaluation teamPlacements(const EvaluationInput& input, const CatalogueKind& kind);       // 38
Evaluation teamRecordByOpponent(const EvaluationInput& input, const CatalogueKind& kind); // 39
Evaluation autumnChampions(const EvaluationInput& input, const CatalogueKind& kind);      // 49

} // namespace torvio::alltime
