#pragma once

#include "season/Outcome.h"
#include "season/Season.h"
#include "standings/Tally.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace torvio {

class DataFolder;

enum class TableMode { Overall, Home, Away };

struct StandingsRow
{
    int team = 0; // index in the season
    int rank = 0; // 1 … n after ordering
    Block overall;
    Block home;
    Block away;
    int deduction = 0;
    QString marker;
    QString shortName;
    QString longName;
    // One character per matchday of the season: s u n at home, S U N away
    // for the games of the range first … last; a dot for every other
    // matchday (outside the range, not played, no game).
    QString formCurve;
    std::optional<int> lastPlacement; // rank at the end of the range shortened by one
};

struct Table
{
    std::vector<StandingsRow> rows; // ordered, rank = position
    GoalRule goalRule = GoalRule::Difference;
    int pointsPerWin = 3;
    TableMode mode = TableMode::Overall;
    int first = 1;
    int last = 0;
};

// The table of the season over matchdays first … last (first 0 counts as 1):
// ordered by points, goal value, goals scored; teams equal in all three keep
// their team order. With last ≥ 2, each row carries its rank after last − 1.
Table computeTable(const Season& season, int first, int last, TableMode mode);
// The rows of computeTable without the ranks after last − 1 (lastPlacement
// stays empty), for a caller that needs the order only: half the work.
std::vector<StandingsRow> orderedTableRows(const Season& season, int first, int last,
                                           TableMode mode);

// The home and away parts of a row's form curve: the home part drops the
// away letters S U N, the away part the home letters s u n.
QString homeCurve(const QString& fullCurve); // s u n and the dots
QString awayCurve(const QString& fullCurve); // S U N and the dots

} // namespace torvio
