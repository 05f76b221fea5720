#pragma once

#include "stats/alltime/Evaluation.h"

namespace torvio::alltime {

// Every game of one directed pairing, the first chosen club at home, season by
// season, with the count of home wins, draws and home defeats and the form
// line (kind 21).
Evaluation pairingHistory(const EvaluationInput& input, const CatalogueKind& kind);

} // namespace torvio::alltime
