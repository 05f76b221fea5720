#pragma once

#include "standings/Tally.h"
#include "stats/alltime/Evaluation.h"

namespace torvio::alltime {

// One club per season, the best or the worst in a count: the clubs with the
// most or fewest goals scored or conceded, the best or worst goal
// difference, home or away record, and the most or fewest wins, defeats,
// draws or points (the count a field of the club's tally, named by word).
enum class GoalSide
{
    Scored,
    Conceded
};
Evaluate seasonGoalsRecord(Pick pick, GoalSide side);
Evaluate seasonDifferenceRecord(Pick pick);
Evaluate seasonHomeRecord(Pick pick);
Evaluate seasonAwayRecord(Pick pick);
Evaluate seasonCountRecord(Pick pick, int Block::*count, const char* word);

// Every season's goal total, and its goals per game.
Evaluation seasonGoalTotals(const EvaluationInput& input, const CatalogueKind& kind);
Evaluation seasonGoalAverages(const EvaluationInput& input, const CatalogueKind& kind);

// The eternal table of every register club over all seasons.
Evaluation eternalTable(const EvaluationInput& input, const CatalogueKind& kind);

} // namespace torvio::alltime
