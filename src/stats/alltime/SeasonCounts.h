#pragma once

#include "stats/alltime/Archive.h"

#include <vector>

namespace torvio::alltime {

// The counts of one club on one side (home or away).
struct SideCounts
{
    int wins = 0;
    int draws = 0;
    int defeats = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int plusPoints = 0;
    int minusPoints = 0;

    int games() const { return wins + draws + defeats; }
    SideCounts& operator+=(const SideCounts& o);
};
SideCounts operator+(SideCounts a, const SideCounts& b);

struct ClubCounts
{
    SideCounts home;
    SideCounts away;
    SideCounts total() const { return home + away; }
};

// Every counting game of all matchdays of a season, under the season's
// points rule (2 or 3 per win, minus points only under the 2-point rule);
// no deduction applied. Index 0 unused, clubs 1 … n.
struct SeasonCounts
{
    std::vector<ClubCounts> clubs;
    int goals = 0; // all goals of all counted games
};
SeasonCounts countSeason(const Season& season);

// Adds the outcome of one game with own and other goals to one side.
void addGame(SideCounts& side, int own, int other, int pointsPerWin);

} // namespace torvio::alltime
