#pragma once

#include "tipp/TipRound.h"

#include <QString>

#include <vector>

namespace torvio {

class Season;

// One player's line of the round's standings after a matchday. Every
// scored tip counts once, under the best it hit: points, exact hits,
// difference hits, tendency hits; tips counts the tips on games with a
// result.
struct TipStandingsRow
{
    int rank = 0;
    int player = 0; // index in the round's players
    QString name;
    int points = 0;
    int exact = 0;
    int difference = 0;
    int tendency = 0;
    int tips = 0;
    std::vector<int> matchdayPoints; // matchdays 1 … last
};

struct TipStandings
{
    int last = 0;
    std::vector<TipStandingsRow> rows;
};

// The standings over matchdays 1 … last (cut to the season): ordered by
// points, then exact hits, then difference hits; players equal in all three
// share a rank and keep the order of the round.
TipStandings computeTipStandings(const Season& season, const TipRound& round, int last);

} // namespace torvio
