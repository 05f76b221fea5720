#pragma once

#include "standings/Table.h"

#include <vector>

namespace torvio {

// The rows of a table in a second order, their ranks unchanged: the best
// attack (most goals scored first) or the best defence (fewest goals
// conceded first). Rows equal in that count keep their table order.
std::vector<StandingsRow> rowsByAttack(const Table& table);
std::vector<StandingsRow> rowsByDefence(const Table& table);

} // namespace torvio
