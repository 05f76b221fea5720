#pragma once

#include "season/DataFolder.h"
#include "season/TeamRegister.h"
#include "text/FieldColumns.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace torvio::alltime {

// How the lines of an evaluation are ordered before they are shown: by
// their keys compared as text (a blank before every digit), lines with equal
// keys keeping their order; or as the evaluation produced them.
enum class SortOrder
{
    Ascending,
    Descending,
    AsProduced
};

// The list font of a kind: the proportional one, or a fixed-pitch one for the
// column reports.
enum class ListFont
{
    Proportional,
    FixedPitch
};

// What the user chooses before a kind can be computed.
enum class TeamChoice
{
    None,
    OneTeam,
    TwoTeams
};

// One line of an evaluation: its hidden sort key, its text and how it is drawn.
struct EvaluationLine
{
    QString key;
    QString text;
    bool bold = false;
    bool red = false;       // the title line that sorted to the top
    bool favourite = false; // names the favourite club
    // What the line shows, field by field under the evaluation's columns;
    // empty for a line that only frames the list (a heading, a rule, a blank).
    QStringList fields = {};
};

// A grid shown over the list (league membership): cells and tooltips by row,
// row 0 and column 0 the headers.
struct EvaluationGrid
{
    std::vector<QStringList> cells;
    std::vector<QStringList> tooltips;
};

// The result of one evaluation: what the window shows and the command-line
// tool prints.
struct Evaluation
{
    QString header; // caption of the text column
    std::vector<EvaluationLine> lines;
    QStringList messages; // seasons that could not be read, in year order
    std::optional<EvaluationGrid> grid;
    std::vector<FieldColumn> columns = {}; // the fields of the lines, for export
    QString subject = {}; // the club or pairing chosen for the evaluation, if any

    EvaluationLine& addLine(const QString& key, const QString& text, QStringList fields = {})
    {
        lines.push_back({key, text, false, false, false, std::move(fields)});
        return lines.back();
    }
};

// The club or clubs chosen in the team chooser; empty when none is chosen.
struct ChosenTeams
{
    QString homeShort;
    QString homeLong;
    QString awayShort; // second club of a pairing
    QString awayLong;
};

// Everything an evaluation reads besides the season files themselves.
struct EvaluationInput
{
    DataFolder folder;
    int lastYear = 0; // last season start year to read
    TeamRegister teams;
    ChosenTeams chosen;
};

// Which end of an order an evaluation looks for: the club or game with the
// greatest value, or with the smallest.
enum class Pick
{
    Greatest,
    Smallest
};

struct CatalogueKind;

// The chart a kind's list can also be shown as ("Grafik …").
enum class KindChart {
    None,
    ClubHistory, // the chosen club's final places and points in every season
    LeagueGoals, // the league's goals per game in every season
};

// An evaluation with its parameters bound: what a catalogue row runs.
using Evaluate = std::function<Evaluation(const EvaluationInput&, const CatalogueKind&)>;

// One row of the catalogue of all-time statistics: everything about a kind,
// from its entry text to the evaluation it runs.
struct CatalogueKind
{
    int position = 0; // 1 … 49
    QString text;     // entry text, exactly as listed
    SortOrder sort = SortOrder::AsProduced;
    ListFont font = ListFont::Proportional;
    bool redFirstLine = false;
    TeamChoice choice = TeamChoice::None;
    bool marksFavourite = true; // the pairing and placement lists are never marked
    KindChart chart = KindChart::None;
    Evaluate evaluate;

    int kindCode() const { return 5550 + position; }
    // The list header unless the evaluation sets its own: "5551 Längste …".
    QString defaultHeader() const { return QString::number(kindCode()) + QLatin1Char(' ') + text; }
};

// Orders the lines by the kind's sort and marks the first line red where the
// kind asks for it. Stable: lines with equal keys keep their order.
void arrangeLines(Evaluation& evaluation, const CatalogueKind& kind);

// Marks every line whose text, in capitals, contains the favourite's long
// name in capitals, or as much of it as the narrowest name column shows
// (shownName), so that kinds that cut names find a long one too; clears all
// marks when favourite is empty or the kind is never marked.
void markFavouriteLines(Evaluation& evaluation, const CatalogueKind& kind,
                        const QString& favourite);

// Runs the kind: its evaluation, then arrangeLines.
Evaluation runKind(const CatalogueKind& kind, const EvaluationInput& input);

} // namespace torvio::alltime
