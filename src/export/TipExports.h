#pragma once

#include "export/ExportTable.h"

namespace torvio {

class Season;
struct TipMatchday;
struct TipStandings;

// The Tipprunde as the window shows it and torvio-cli tipp prints it.

// The standings: rank, player, points, exact, difference and tendency
// hits, tips given.
ExportTable tipStandingsExport(const Season& season, const TipStandings& standings);
// The points of each player on each matchday, in the order of the standings.
ExportTable tipMatchdayPointsExport(const Season& season, const TipStandings& standings);
// A matchday: every game with its result, then each player's tip and its
// points; the last row holds the matchday's points of each player.
ExportTable tipMatchdayExport(const Season& season, const TipMatchday& matchday);
// "3. Spieltag am 14.09.2024": the heading of a matchday.
QString tipMatchdayHeading(const TipMatchday& matchday);

} // namespace torvio
