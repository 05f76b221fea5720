/*
 * Builds ExportTables for a tip round: the overall standings, each player's points per matchday,
 * and a single matchday with its results, tips and points. Every caption starts with roundCaption
 * and the season label. The two standings exports also add the matchday phrase from afterMatchday.
 * Rows are built as ExportCell vectors and pushed straight onto rows, so each row's cell order
 * must match the columns added before it.
 */
#include "export/TipExports.h"

#include "season/Season.h"
#include "tipp/TipMatchday.h"
#include "tipp/TipStandings.h"

namespace torvio {

namespace {

QString roundCaption(const Season& season)
{
    return QStringLiteral("Tipprunde %1").arg(season.seasonLabel());
}

// A positive last gives the matchday the standings follow, so 5 gives " nach dem 5. Spieltag". A
// value of 0 or less reads as before matchday 1.
QString afterMatchday(int last)
{
    return last > 0 ? QStringLiteral(" nach dem %1. Spieltag").arg(last)
                    : QStringLiteral(" vor dem 1. Spieltag");
}

} // namespace

ExportTable tipStandingsExport(const Season& season, const TipStandings& standings)
{
    ExportTable out;
    out.caption = roundCaption(season) + afterMatchday(standings.last);
    using K = ExportColumn::Kind;
    // These seven columns match, in order, the seven cells pushed for each row below.
    out.addColumn(QStringLiteral("Platz"), K::Number);
    out.addColumn(QStringLiteral("Spieler"));
    out.addColumn(QStringLiteral("Punkte"), K::Number);
    out.addColumn(QStringLiteral("Exakt"), K::Number);
    out.addColumn(QStringLiteral("Differenz"), K::Number);
    out.addColumn(QStringLiteral("Tendenz"), K::Number);
    out.addColumn(QStringLiteral("Tipps"), K::Number);
    for (const TipStandingsRow& row : standings.rows) {
        out.rows.push_back({ExportCell::numberCell(row.rank), ExportCell::textCell(row.name),
                            ExportCell::numberCell(row.points), ExportCell::numberCell(row.exact),
                            ExportCell::numberCell(row.difference),
                            ExportCell::numberCell(row.tendency), ExportCell::numberCell(row.tips)});
    }
    return out;
}

ExportTable tipMatchdayPointsExport(const Season& season, const TipStandings& standings)
{
    ExportTable out;
    out.caption = roundCaption(season) + QStringLiteral(", Punkte je Spieltag") +
                  afterMatchday(standings.last);
    out.addColumn(QStringLiteral("Spieler"));
    // Adds one numeric column per matchday from 1 to last, headed "1.", "2." and so on. Each row
    // then gets one cell per entry of matchdayPoints, in order.
    for (int m = 1; m <= standings.last; ++m)
        out.addColumn(QStringLiteral("%1.").arg(m), ExportColumn::Number);
    for (const TipStandingsRow& row : standings.rows) {
        std::vector<ExportCell> cells{ExportCell::textCell(row.name)};
        for (int points : row.matchdayPoints)
            cells.push_back(ExportCell::numberCell(points));
        out.rows.push_back(cells);
    }
    return out;
}

QString tipMatchdayHeading(const TipMatchday& matchday)
{
    // trimmed() removes the trailing blank when the date is empty, so "3. Spieltag am " becomes
    // "3. Spieltag am".
    return QStringLiteral("%1. Spieltag am %2").arg(matchday.matchday).arg(matchday.date).trimmed();
}

ExportTable tipMatchdayExport(const Season& season, const TipMatchday& matchday)
{
    ExportTable out;
    out.caption = roundCaption(season) + QStringLiteral(", ") + tipMatchdayHeading(matchday);
    out.addColumn(QStringLiteral("Heim"));
    out.addColumn(QStringLiteral("Gast"));
    // The result takes two columns. Each player then adds three: home and away tip as a pair, then
    // a numeric points column whose last field is "Pkt".
    out.addPairColumns(QStringLiteral("Heimtore"), QStringLiteral("Gasttore"),
                       QStringLiteral("Ergebnis"));
    for (const QString& player : matchday.players) {
        out.addPairColumns(player + QStringLiteral(" Heim"), player + QStringLiteral(" Gast"),
                           player);
        out.columns.push_back({player + QStringLiteral(" Punkte"), ExportColumn::Number, false,
                               QStringLiteral("Pkt")});
    }
    for (const TipMatchdayGame& game : matchday.games) {
        std::vector<ExportCell> cells{ExportCell::textCell(game.homeName),
                                      ExportCell::textCell(game.awayName)};
        // Each row holds home, away and the result pair, then two tip cells and one points cell
        // per player. The totals row below relies on this layout.
        appendPair(cells, game.result);
        for (const TipCell& tip : game.tips) {
            appendPair(cells, tip.tip);
            // A tip without a score gets an empty cell, which keeps the later players' columns
            // aligned.
            cells.push_back(tip.score ? ExportCell::numberCell(tip.score->points) : ExportCell());
        }
        out.rows.push_back(cells);
    }
    // "Punkte" sits under the home column. Three blanks fill the away column and the result pair,
    // then two blanks and the total fill each player's three columns.
    std::vector<ExportCell> totals{ExportCell::textCell(QStringLiteral("Punkte")), ExportCell(),
                                   ExportCell(), ExportCell()};
    for (int points : matchday.totals) {
        totals.insert(totals.end(), {ExportCell(), ExportCell()});
        totals.push_back(ExportCell::numberCell(points));
    }
    out.rows.push_back(totals);
    return out;
}

} // namespace torvio
