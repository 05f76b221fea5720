#pragma once

#include "stats/alltime/Evaluation.h"

#include <vector>

namespace torvio::alltime {

// The 49 kinds of the all-time statistics in catalogue order: the window
// builds its list from it, the command-line tool resolves a kind through it.
const std::vector<CatalogueKind>& catalogue();

// The kind at a catalogue position 1 … 49, or nullptr.
const CatalogueKind* kindAt(int position);

} // namespace torvio::alltime
