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

// The largest point deduction a season file holds (a 16-bit number; 99
// annuls a club's points).
inline constexpr int kMaxDeduction = 32767;
// A deduction as the user types it: digits only, 0 … kMaxDeduction. False
// for anything else; value may be null.
bool parseDeduction(QStringView text, int* value);

// The matchday results entry opens on: the one after the last complete
// matchday (a complete one counts even after an incomplete one), at most the
// last; 1 for a season without matchdays.
int openingMatchday(const Season& season);

// Whether a matchday's pairing is complete: every club 1 … n stands exactly
// once in the n slots.
bool isCompletePairing(const std::vector<std::array<int, 2>>& pairing, int teamCount);

} // namespace torvio
