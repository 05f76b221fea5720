#pragma once

#include "season/Season.h"

#include <QString>

#include <array>
#include <vector>

namespace torvio {

// The rules that results entry and the season editor apply to what the user
// types or clicks; the windows only call them.

// A result text passes when it is empty (no result) or a result of the one
// grammar (isResult): "2:1", "10:0", "03:1"; "12:", "1:2:3", "100:0", "21"
// fail, as the check of a season file would call them damaged.
bool checkResultText(const QString& text);

// The matchday results entry opens on: the one after the last complete
// matchday (a complete one counts even after an incomplete one), at most the
// last; 1 for a season without matchdays.
int openingMatchday(const Season& season);

// Whether a matchday's pairing is complete: every club 1 … n stands exactly
// once in the n slots.
bool isCompletePairing(const std::vector<std::array<int, 2>>& pairing, int teamCount);

} // namespace torvio
