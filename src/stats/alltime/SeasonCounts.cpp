#include "stats/alltime/SeasonCounts.h"

namespace torvio::alltime {

SideCounts& SideCounts::operator+=(const SideCounts& o)
{
    wins += o.wins;
    draws += o.draws;
    defeats += o.defeats;
    goalsFor += o.goalsFor;
    goalsAgainst += o.goalsAgainst;
    plusPoints += o.plusPoints;
    minusPoints += o.minusPoints;
    return *this;
}

SideCounts operator+(SideCounts a, const SideCounts& b)
{
    return a += b;
}

void addGame(SideCounts& side, int own, int other, int pointsPerWin)
{
    const bool twoPoints = pointsPerWin == 2;
    side.goalsFor += own;
    side.goalsAgainst += other;
    if (own > other) {
        ++side.wins;
        side.plusPoints += twoPoints ? 2 : 3;
    } else if (own == other) {
        ++side.draws;
        side.plusPoints += 1;
        side.minusPoints += twoPoints ? 1 : 0;
    } else {
        ++side.defeats;
        side.minusPoints += twoPoints ? 2 : 0;
    }
}

SeasonCounts countSeason(const Season& season)
{
    SeasonCounts counts;
    const int n = season.teamCount();
    counts.clubs.resize(n + 1);
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        for (int g = 1; g <= season.gamesPerMatchday(); ++g) {
            const int h = season.homeTeam(g, m);
            const int a = season.awayTeam(g, m);
            int x = 0, y = 0;
            if (h == 0 || a == 0 || !archiveScore(season.result(h, a), &x, &y))
                continue;
            addGame(counts.clubs[h].home, x, y, season.pointsPerWin);
            addGame(counts.clubs[a].away, y, x, season.pointsPerWin);
            counts.goals += x + y;
        }
    }
    return counts;
}

} // namespace torvio::alltime
