#pragma once

#include "season/DataFolder.h"
#include "season/TeamRegister.h"

#include <QList>
#include <QString>

namespace torvio {

class Season;

// The rules for setting up a season: the header values a season may have
// and the blank plan a new season starts from.

// The header also takes the year before the league's first season, so that a
// season may be set up ahead of the archive.
inline constexpr int kEarliestStartYear = kFirstSeasonYear - 1;

// New seasons go up to the one starting the year after currentYear.
int latestStartYear(int currentYear);

// Each header field as typed: the start year by its number, the others only
// as one of their listed values as a whole ("018" is no club count).
bool isValidStartYear(const QString& text, int currentYear);
bool isValidTeamCount(const QString& text);      // 4, 16, 18, 20 or 22
bool isValidPointsPerWin(const QString& text);   // 2 or 3
bool isValidRelegatedCount(const QString& text); // 1 to 6

// The name a new season file gets: "liga" + label ("liga2010.11"); the data
// folder finds it in any letter case afterwards.
QString newSeasonFileName(int startYear);

// A new season's plan before any pairing: the clubs carried over take the
// first places (as many as fit), every matchday date is "Datum" and every
// pairing empty.
void startBlankPlan(Season& season, const QList<RegisterEntry>& carriedOver);

} // namespace torvio
