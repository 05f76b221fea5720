#pragma once

#include "stats/alltime/Evaluation.h"

#include "season/Season.h"

#include <QString>

#include <vector>

namespace torvio::alltime {

// What a club's run string records for each of its games with a result.
enum class RunMarks
{
    Outcome,       // s u n at home, S U N away (win, draw, defeat)
    GoalsConceded, // the first digit of the goals conceded
    GoalsScored    // the first digit of the goals scored
};

// One text per club of the season (index 0 unused), one character per
// matchday, "-" where the club has no game with a result on that matchday.
std::vector<QString> runStrings(const Season& season, RunMarks marks);

// The longest stretch of c in text and, in *start, where the earliest of the
// longest stretches begins (from 1); 0 and no start when c does not occur.
int longestRun(QStringView text, QChar c, int* start);

// The longest run of every club in every season: kinds 1 to 7.
Evaluation longestRuns(const EvaluationInput& input, const CatalogueKind& kind);

} // namespace torvio::alltime
