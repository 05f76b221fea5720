#pragma once

#include "tipp/TipRound.h"
#include "tipp/TipScoring.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace torvio {

class Season;

// A player's tip on a game and what it scored; no score while the tip or
// the result is missing.
struct TipCell
{
    QString tip;
    std::optional<TipScore> score;
};

struct TipMatchdayGame
{
    int game = 0; // its place on the matchday, 1 … n/2
    int home = 0; // club indexes of the season
    int away = 0;
    QString homeShort; // the clubs as the tips name them
    QString awayShort;
    QString homeName;
    QString awayName;
    QString result; // as stored; empty while not played
    std::vector<TipCell> tips; // one per player
};

// One matchday of the round: its games in the order the matchday plan and
// results entry list them (unpaired slots left out), every player's tip
// and points, and the points of each player on the matchday.
struct TipMatchday
{
    int matchday = 0;
    QString date;
    QStringList players;
    std::vector<TipMatchdayGame> games;
    std::vector<int> totals; // per player
};

TipMatchday tipMatchday(const Season& season, const TipRound& round, int matchday);

// The matchday the round opens on: the next one to play, as the matchday
// plan finds it, the last one once the season is over; 1 for a season
// without matchdays.
int tipOpeningMatchday(const Season& season);

} // namespace torvio
