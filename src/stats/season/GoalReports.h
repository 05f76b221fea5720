#pragma once

#include "season/Season.h"
#include "stats/season/SeasonStatResult.h"

namespace torvio {

// The goals and the games with a result of every matchday (index 1 … n;
// index 0 unused), counted over the one game walk, and their totals.
struct MatchdayGoals
{
    std::vector<int> goals;
    std::vector<int> games;
    int total = 0;
    int played = 0;
};
MatchdayGoals countMatchdayGoals(const Season& season);

// The goals of every matchday as a bar chart, the highest and lowest
// matchday, the total and the average; a message when no game has a result.
SeasonStatResult goalsPerMatchday(const Season& season);

// How often each result occurred: ranked, as a matrix of home against away
// goals, and as home wins, draws and away wins.
TextReport resultFrequencies(const Season& season);

// Every game of at least six goals, most goals first.
TextReport highestScoringGames(const Season& season);

} // namespace torvio
