#pragma once

#include "season/Season.h"
#include "standings/Tally.h"

#include <vector>

namespace torvio::alltime {

struct ClubCounts
{
    Block home;
    Block away;
    Block total() const { return home + away; }
};

// Every counted game of all matchdays of a season, under the season's
// points rule (2 or 3 per win, minus points only under the 2-point rule);
// no deduction applied. Index 0 unused, clubs 1 … n.
struct SeasonCounts
{
    std::vector<ClubCounts> clubs;
    int goals = 0; // all goals of all counted games
    int games = 0; // the counted games: those played so far
};
SeasonCounts countSeason(const Season& season);

} // namespace torvio::alltime
