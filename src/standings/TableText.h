#pragma once

#include "standings/Table.h"

#include <QString>
#include <QStringList>

namespace torvio {

// The texts of the overall table view, cell by cell, exactly as the main
// window shows them. Columns are counted from 1 like the view's 30 columns;
// 1 … 26 are visible, 27 … 30 are hidden helper columns.
namespace TableColumn {
enum : int {
    Rank = 1,
    LastPlacement = 2,
    Name = 3,
    Marker = 4,
    Games = 5,
    Wins = 6,
    Draws = 7,
    Losses = 8,
    Goals = 9,
    GoalValue = 10,
    Points = 11,
    Deduction = 12,
    HomeFirst = 13, // 13 … 19: Sp gw ue vl Tore Diff/Quo Pkt
    AwayFirst = 20, // 20 … 26
    Sort = 27,
    ShortName = 28,
    FormCurve = 29,
    Tendency = 30,
    VisibleCount = 26,
    Count = 30,
};
}

QString goalValueHeader(GoalRule rule); // "Quo" or "Diff"
QString goalValueTooltip(GoalRule rule);
QStringList overallHeaders(GoalRule rule); // all 30

QString goalValueText(const Block& block, GoalRule rule); // "1,50", "" for 0:0, "-3"
QString pointsText(const Block& block, int pointsPerWin); // "30:20" or "45"
QString goalsText(const Block& block);                    // "30:20"
QString rankText(int rank);                               // right in 3

// The seven cells of a block: games, wins, draws, losses, goals, value, points.
QStringList blockTexts(const Block& block, const Table& table);

// All 30 cell texts of one row, the last-placement column as "(3)".
QStringList overallRowTexts(const StandingsRow& row, const Table& table);

// The last-placement column in its second state: "+2", "-1" or "°".
QString placementChangeText(int lastPlacement, int position);

QString markerTooltip(const QString& marker);

} // namespace torvio
