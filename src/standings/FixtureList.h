#pragma once

#include "season/Season.h"
#include "text/StyledText.h"

#include <vector>

namespace torvio {

enum class FixturePeriod { Season, FirstHalf, SecondHalf };

// One game of a fixture list: its clubs (0 where none is placed yet), their
// names whole (long or short) and the result as stored.
struct FixtureGame
{
    int home = 0;
    int away = 0;
    QString homeName;
    QString awayName;
    QString result;
};

struct FixtureMatchday
{
    int number = 0;
    QString date;
    std::vector<FixtureGame> games;
};

// What a fixture list holds, for the printed list and the export alike: its
// title ("Spielplan Hinrunde") and every game place of its matchdays.
struct FixtureGames
{
    QString title;
    std::vector<FixtureMatchday> matchdays;
};

FixtureGames fixtureGames(const Season& season, FixturePeriod period, bool longNames);

// The fixture list: heading, then per matchday its number and date and its
// games with results or "_____". In long format every occurrence of the
// favourite's long name is bold and dark red.
StyledText buildFixtureList(const Season& season, FixturePeriod period, bool longNames);

} // namespace torvio
