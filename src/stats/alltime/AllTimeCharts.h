#pragma once

#include "season/DataFolder.h"
#include "standings/Tally.h"

#include <QStringList>

#include <vector>

namespace torvio::alltime {

// One season of the league seen from one club: its final place and record
// on the points rule of that season, or place 0 where it was not in the league.
struct ClubSeason
{
    int year = 0;
    QString label; // "1963.64"
    int place = 0;
    int teamCount = 0;
    int pointsPerWin = 0;
    Block overall;
};

// The club's final places over every season that reads, ranked by the one
// table of the program; what the placements of a club list and chart show.
struct ClubHistory
{
    QString shortName;
    std::vector<ClubSeason> seasons; // year order
    QStringList messages;            // seasons that could not be read
};
ClubHistory clubHistory(const DataFolder& folder, int lastYear, const QString& shortName);

// The goals of one season and the games they were scored in: the games
// played, so that a running season's average is that of its games so far,
// as the season statistics give it.
struct SeasonGoals
{
    int year = 0;
    QString label;
    int goals = 0;
    int games = 0; // the counted games; n · (n − 1) once the season is complete
    bool complete = true;
    double perGame() const { return games > 0 ? double(goals) / games : 0; }
};
struct LeagueGoals
{
    std::vector<SeasonGoals> seasons;
    QStringList messages;
};
LeagueGoals leagueGoals(const DataFolder& folder, int lastYear);

} // namespace torvio::alltime
