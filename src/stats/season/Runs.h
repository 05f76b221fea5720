#pragma once

#include "season/Season.h"
#include "stats/season/SeasonStatResult.h"

namespace torvio {

// The current runs, counted backwards from each club's latest game.
enum class RunKind
{
    NoDefeat = 1,
    NoWin = 2,
    NoGoalAgainst = 3,
    NoGoal = 4
};

// One row per club: the games of its current run, longest first, then more
// points, better goal difference, more goals; clubs equal in all four keep
// their team order. A game without a result neither counts nor ends a run.
StatList currentRuns(const Season& season, RunKind kind);

// The longest series of wins, draws or defeats in consecutive matchdays, at
// least 3 games; a matchday without a result ends a series.
enum class SeriesKind
{
    Wins = 1,
    Draws = 2,
    Defeats = 3
};
TextReport longestSeries(const Season& season, SeriesKind kind);

} // namespace torvio
