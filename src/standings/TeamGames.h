#pragma once

#include "season/Season.h"

#include <QList>
#include <QString>

namespace torvio {

enum class Venue { Home, Away };

struct TeamGame
{
    int matchday = 0;
    QString date; // as written in the season
    int home = 0;
    int away = 0;
    QString result; // empty when not played
};

// The games of a team at home (or away) over matchdays 1 … 2n − 2, in
// matchday order, played or not. A team index outside the season gives none.
QList<TeamGame> teamGames(const Season& season, int team, Venue venue);

} // namespace torvio
