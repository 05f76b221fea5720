#pragma once

#include "season/Season.h"

#include <QString>

#include <vector>

namespace torvio {

// The places of one club after each matchday, as the placements grid shows them.
struct PositionCurve
{
    int team = 0; // 1 … n
    QString longName;
    bool favourite = false;
    std::vector<int> places; // [matchday − 1], matchdays 1 … last played
};

// The position curves of some clubs of a season, with the bands of the
// season's header: the champion's place and the relegation places.
struct PositionCurves
{
    QString seasonLabel; // "2012.13"
    int teamCount = 0;
    int lastMatchday = 0;  // the last matchday with a result
    int relegatedFrom = 0; // the first relegation place; 0 when nobody goes down
    std::vector<PositionCurve> clubs;
};

// The curves of the clubs given (team indexes, in that order; clubs out of
// range are left out), computed by the placements statistic itself.
PositionCurves positionCurves(const Season& season, const std::vector<int>& teams);

// The goals of each matchday and the season's averages.
struct MatchdayGoalsChart
{
    QString seasonLabel;
    std::vector<int> goals; // [matchday − 1] for matchdays 1 … n; −1 where no game has a result
    int total = 0;
    int games = 0;           // games with a result
    int matchdaysPlayed = 0; // matchdays with at least one result
    // The average goals of a matchday with results (the line over the bars).
    double perMatchday() const { return matchdaysPlayed ? double(total) / matchdaysPlayed : 0; }
    double perGame() const { return games ? double(total) / games : 0; }
};
MatchdayGoalsChart matchdayGoalsChart(const Season& season);

} // namespace torvio
