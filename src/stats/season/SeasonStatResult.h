#pragma once

#include "text/FieldColumns.h"
#include "text/StyledText.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace torvio {

// Where the statistics window shows a statistic.
enum class StatPanel
{
    Text,
    List,
    Placements
};

// One row of the list panel: the seven visible cells (Mannschaft, Spiele,
// gw, ue, vl, Tore, Pkt), the hidden sort key and how the row is drawn.
struct StatListRow
{
    QStringList cells;
    QString sortKey;
    bool boldGames = false; // "Spiele" in bold
    bool favourite = false; // the favourite's row: bold and red
    bool grey = false;      // a run of no games: grey, over any other colour
};

struct StatList
{
    std::vector<StatListRow> rows; // in the order shown
};

// A text report and the base font of the text box it is written into.
struct TextReport
{
    StyledText text;
    QString fontFamily; // a fixed-pitch family; the window maps it to one that exists
    double pointSize = 12;
    bool indented = false; // every paragraph indented by 200 twips
    // The report's lines of data field by field, for the exports; headings,
    // rules and blanks have no row.
    FieldTable fields = {};
};

// Positions (rows 1 … n) against matchdays (columns 1 … 2n − 2) of one club.
struct PlacementGrid
{
    int teamCount = 0;
    int matchdayCount = 0;
    std::vector<int> positions; // [matchday − 1]: the club's rank, 0 after the last played matchday

    // The mark of a placement; the window draws it in green.
    static QString marker() { return QStringLiteral("●"); }
    // The rows of the grid, header row first, as cell texts: "", "1", "2", …
    // then "1.", marks …
    std::vector<QStringList> rows() const;
};

// A statistic that cannot be shown: the message box of the window (stop icon).
struct StatMessage
{
    QString text;
};

using SeasonStatResult = std::variant<StatList, TextReport, PlacementGrid, StatMessage>;

// The lines a statistic prints: list rows and grid rows as tab-separated
// cells, a report as its plain lines; empty for a message.
QStringList plainLines(const SeasonStatResult& result);

} // namespace torvio
