#pragma once

#include "stats/alltime/Evaluation.h"

namespace torvio::alltime {

// The seasons every register club played in the league: one line per club
// with a character per season ("#" played, "-" not), the title ruler, and the
// grid with one column per season of the range (kind 48).
Evaluation leagueMembership(const EvaluationInput& input, const CatalogueKind& kind);

// The grid of kind 48 built from its arranged list (title first): the cell
// texts ("l" for a season played, "-" for one not) and the season tooltips.
// The grid has room for the clubs' long names, which the list's name field
// may cut: they are taken whole from the lines' first field.
EvaluationGrid membershipGrid(const std::vector<EvaluationLine>& lines, int seasons);

} // namespace torvio::alltime
