#pragma once

#include "season/Season.h"

#include <QString>

#include <functional>

namespace torvio::alltime {

// One game of a season whose result counts: a result that is not empty and
// does not begin with a letter.
struct ScannedGame
{
    int matchday = 0;
    int home = 0; // club indices of the season
    int away = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    const QString* result = nullptr; // the result text as it stands in the file
};

// Walks the games of a season once: matchday by matchday, in slot order,
// handing every game whose result counts to game. When the last game of a
// matchday (the last two slots) has a counting result, matchdayJudged gets
// the matchday and the goals of all its counting games; a matchday whose last
// game has none is not judged.
void scanSeasonGames(const Season& season, const std::function<void(const ScannedGame&)>& game,
                     const std::function<void(int matchday, int goals)>& matchdayJudged = {});

} // namespace torvio::alltime
