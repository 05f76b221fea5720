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

// How a kind of run is searched and described.
struct RunRule
{
    RunMarks marks;
    char wanted;           // the mark searched for in the capitalised run string
    char alsoCounts;       // a mark that continues a run as well (a draw in an unbeaten run), or 0
    int shortest;          // shorter runs are not listed
    const char16_t* piece; // the words between the length and the club
    const char16_t* count; // the header of the length in the exports
};

// The longest run of every club in every season.
Evaluate longestRuns(RunRule rule);

} // namespace torvio::alltime
