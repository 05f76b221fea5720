#pragma once

#include "standings/TeamGames.h"
#include "stats/alltime/Evaluation.h"

namespace torvio::alltime {

// Single games over all seasons.
Evaluation mostGoalsGames(const EvaluationInput& input, const CatalogueKind& kind);
Evaluation highestHomeWins(const EvaluationInput& input, const CatalogueKind& kind);
Evaluation highestHomeDefeats(const EvaluationInput& input, const CatalogueKind& kind);
Evaluation highestDraws(const EvaluationInput& input, const CatalogueKind& kind);

// The matchdays with the most goals (Greatest) or the fewest (Smallest).
Evaluate matchdayGoals(Pick pick);

// The highest wins or defeats of the chosen club at home or away.
enum class GameOutcome
{
    Win,
    Defeat
};
Evaluate teamGameRecords(Venue venue, GameOutcome outcome);

} // namespace torvio::alltime
