/*
 * Turns season statistics and all-time evaluations into an ExportTable with a caption, typed
 * columns and text rows. seasonStatExport builds the caption first and then branches on which
 * alternative the result variant holds. A stat list gets fixed team columns, a text report gets
 * either its field columns or one line per row, and a placement grid gets a matchday grid.
 * allTimeExport tries field columns first, then a grid, then plain lines, and uses only the first
 * of these that applies. Each helper adds all columns before it adds any rows.
 */
#include "export/StatsExports.h"

#include "season/Season.h"
#include "stats/season/SeasonStatCatalogue.h"

#include <algorithm>

namespace torvio {

namespace {

// A grid whose first row holds the headers.
void addGrid(ExportTable& out, const std::vector<QStringList>& grid, const QString& corner)
{
    // An empty grid adds neither columns nor rows, so the table stays as it was.
    if (grid.empty())
        return;
    // Each header cell becomes a column, and only an empty top-left cell is replaced by corner.
    // For example, headers {"", "2019", "2020"} with corner "X" give the columns X, 2019 and 2020.
    for (qsizetype c = 0; c < grid.front().size(); ++c)
        out.addColumn(c == 0 && grid.front()[c].isEmpty() ? corner : grid.front()[c]);
    // Starts at 1 because row 0 was already used for the headers.
    for (std::size_t r = 1; r < grid.size(); ++r)
        out.addTextRow(grid[r]);
}

// Builds a one-column table: the trimmed header over one text row per line.
void addLines(ExportTable& out, const QString& header, const QStringList& lines)
{
    out.addColumn(header.trimmed());
    for (const QString& line : lines)
        out.addTextRow({line});
}

// Maps each field kind to columns: Text becomes a plain column, Number a numeric column, and Pair
// goes through addPairColumns with both headers. A kind outside these three adds nothing.
void addFieldColumns(ExportTable& out, const std::vector<FieldColumn>& columns)
{
    for (const FieldColumn& column : columns) {
        switch (column.kind) {
        case FieldColumn::Text:
            out.addColumn(column.header);
            break;
        case FieldColumn::Number:
            out.addColumn(column.header, ExportColumn::Number);
            break;
        case FieldColumn::Pair:
            out.addPairColumns(column.header, column.secondHeader);
            break;
        }
    }
}

} // namespace

// The places of a club by matchday. The files name the club over the
// places, give each place as a number and each column its matchday.
void addPlacementGrid(ExportTable& out, const PlacementGrid& grid, const QString& club)
{
    // Cells 1 onward of the first row are matchday labels. Every later row holds one place, with
    // its cells by matchday.
    const std::vector<QStringList> rows = grid.rows();
    const QString corner = QStringLiteral("Platz");
    // The first column is numeric, and its header names the club when one is given. Its textHeader
    // keeps only the bare corner word.
    out.addColumn(club.isEmpty() ? corner : corner + QStringLiteral(" – ") + club,
                  ExportColumn::Number);
    out.columns.back().textHeader = corner;
    for (qsizetype m = 1; m < rows.front().size(); ++m) {
        // For example, the label "7" gives the header "7. Spieltag" and the textHeader "7".
        out.addColumn(rows.front()[m] + QStringLiteral(". Spieltag"));
        out.columns.back().textHeader = rows.front()[m];
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        out.addTextRow(rows[r]);
        // The first cell's number is overwritten with the row index, so the third data row carries
        // 3 as its place whatever text it shows.
        out.rows.back().front().number = QString::number(r);
    }
}

// A result holding none of the three handled alternatives yields a table with only its caption.
ExportTable seasonStatExport(const Season& season, const SeasonStatDef& def,
                             const SeasonStatResult& result, const SeasonStatChoice& choice)
{
    ExportTable out;
    const bool placements = std::holds_alternative<PlacementGrid>(result);
    // The club is looked up only for placements, and only for a team number within 1..teamCount.
    // Otherwise it stays empty, which leaves both the caption and the grid's first header without
    // a club.
    const QString club = placements && choice.team >= 1 && choice.team <= season.teamCount()
                             ? season.team(choice.team).longName.trimmed()
                             : QString();
    // The caption is the trimmed panel caption, then the club after a dash if there is one, then
    // the season label.
    out.caption = def.panelCaption.trimmed() +
                  (club.isEmpty() ? QString() : QStringLiteral(" – ") + club) +
                  QStringLiteral(", Saison ") + season.seasonLabel();
    if (const auto* list = std::get_if<StatList>(&result)) {
        using K = ExportColumn::Kind;
        // Cells 0 to 5 are team, games, won, drawn, lost and goals, and cell 6 is the points. The
        // goals pair takes the single goals cell.
        out.addColumn(QStringLiteral("Mannschaft"));
        out.addColumn(QStringLiteral("Spiele"), K::Number);
        out.addColumn(QStringLiteral("gw"), K::Number);
        out.addColumn(QStringLiteral("ue"), K::Number);
        out.addColumn(QStringLiteral("vl"), K::Number);
        out.addPairColumns(QStringLiteral("Tore"), QStringLiteral("Gegentore"));
        // Runs show points and minus points under the 2-point rule, the
        // leaders their points alone.
        const bool minusPoints = std::any_of(list->rows.begin(), list->rows.end(), [](const StatListRow& r) {
            // If any row's points cell holds a colon, the points become pair columns for every
            // row. value(6) returns an empty text for shorter rows, so those count as having no
            // colon.
            return r.cells.value(6).contains(QLatin1Char(':'));
        });
        if (minusPoints)
            out.addPairColumns(QStringLiteral("Pkt"), QStringLiteral("Minuspunkte"));
        else
            out.addColumn(QStringLiteral("Pkt"), K::Number);
        for (const StatListRow& row : list->rows) {
            out.addTextRow(row.cells);
            // The mark is set right after the row is added, so markLastRowFavourite hits that row.
            if (row.favourite)
                out.markLastRowFavourite();
        }
    } else if (const auto* report = std::get_if<TextReport>(&result)) {
        // A report without field columns falls back to a single column of its plain lines, headed
        // by the panel caption.
        if (report->fields.columns.empty()) {
            addLines(out, def.panelCaption, report->text.plainLines());
        } else {
            addFieldColumns(out, report->fields.columns);
            for (const QStringList& row : report->fields.rows)
                out.addTextRow(row);
        }
    } else if (const auto* grid = std::get_if<PlacementGrid>(&result)) {
        addPlacementGrid(out, *grid, club);
    }
    return out;
}

// Applies field columns, then a grid, then plain lines, and returns after the first that applies.
ExportTable allTimeExport(const alltime::Evaluation& evaluation)
{
    ExportTable out;
    out.caption = evaluation.header.trimmed();
    // The subject is appended only when the caption does not already contain it.
    if (!evaluation.subject.isEmpty() && !out.caption.contains(evaluation.subject))
        out.caption += QStringLiteral(" – ") + evaluation.subject;
    if (!evaluation.columns.empty()) {
        // The fields of the shown lines; the lines that only frame the list
        // (headings, rules, blanks) have none.
        addFieldColumns(out, evaluation.columns);
        for (const alltime::EvaluationLine& line : evaluation.lines) {
            // Lines without fields only frame the list and give no row.
            if (line.fields.isEmpty())
                continue;
            out.addTextRow(line.fields);
            if (line.favourite)
                out.markLastRowFavourite();
        }
        return out;
    }
    if (evaluation.grid) {
        // An empty corner is passed, so an empty top-left header stays empty.
        addGrid(out, evaluation.grid->cells, QString());
        return out;
    }
    // In the fallback, the single column is headed by the caption itself.
    out.addColumn(out.caption);
    for (const alltime::EvaluationLine& line : evaluation.lines) {
        out.addTextRow({line.text});
        if (line.favourite)
            out.markLastRowFavourite();
    }
    return out;
}

} // namespace torvio
