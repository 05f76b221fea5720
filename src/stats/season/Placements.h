#pragma once

#include "season/Season.h"
#include "stats/season/SeasonStatResult.h"

namespace torvio {

// The ranks of every club after each matchday from 1 to the last with a
// result, in the order of the main window's overall table at that matchday.
// Element [m − 1][r − 1] is the team index at rank r after matchday m.
std::vector<std::vector<int>> ranksAfterEachMatchday(const Season& season);

// The leader after each matchday: one list row per matchday with the
// leader's wins, draws, defeats, goals and points; a message when no game
// has a result.
SeasonStatResult leaders(const Season& season);

// The positions of club team (1 … n) after each matchday; a message when
// no club is chosen (team 0) or no game has a result.
SeasonStatResult placements(const Season& season, int team);

} // namespace torvio
