#pragma once

#include "charts/ChartPicture.h"
#include "stats/alltime/AllTimeCharts.h"
#include "stats/season/SeasonCharts.h"

namespace torvio {

// The position curves of a season's clubs: place 1 at the top, the
// champion's place and the relegation places as bands, the favourite wider.
ChartPicture positionPicture(const PositionCurves& curves);

// The goals of every matchday as bars, with the season's average as a line.
ChartPicture matchdayGoalsPicture(const MatchdayGoalsChart& goals);

// A club's final place in every season and its points on that season's
// rule; gaps where it was not in the league.
ChartPicture clubHistoryPicture(const alltime::ClubHistory& history, const QString& longName);

// The league's goals per game in every season.
ChartPicture leagueGoalsPicture(const alltime::LeagueGoals& league);

} // namespace torvio
