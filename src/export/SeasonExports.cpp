/*
 * Builds the ExportTables for the season views: the standings, the form curves, the results of one
 * matchday, the games of one club, the cross table, the fixture list and the next matchday's plan.
 * Each function sets a caption and the columns, then adds rows with addTextRow from the texts the
 * window shows, so number and pair columns get their number cells from those texts. Rows are
 * marked as the favourite's as soon as they are added. Most functions compare with
 * favouriteIndex(), and matchdayPlanExport compares the long name.
 */
#include "export/SeasonExports.h"

#include "season/Season.h"
#include "standings/CrossTable.h"
#include "standings/FixtureList.h"
#include "standings/GameWalk.h"
#include "standings/Table.h"
#include "standings/TableText.h"
#include "standings/TeamGames.h"

namespace torvio {

namespace {

QString seasonPart(const Season& season)
{
    return QStringLiteral(", Saison ") + season.seasonLabel();
}

// The columns of a list of games: the two clubs and the result as two numbers.
void addGameColumns(ExportTable& out, const QString& resultHeader)
{
    out.addColumn(QStringLiteral("Heim-Mannschaft"));
    out.addColumn(QStringLiteral("Gast-Mannschaft"));
    out.addPairColumns(QStringLiteral("Heimtore"), QStringLiteral("Gasttore"), resultHeader);
}

QString tableName(TableMode mode)
{
    switch (mode) {
    case TableMode::Home:
        return QStringLiteral("Heimtabelle");
    case TableMode::Away:
        return QStringLiteral("Auswärtstabelle");
    case TableMode::Overall:
        break;
    }
    return QStringLiteral("Tabelle");
}

} // namespace

ExportTable standingsExport(const Season& season, const Table& table)
{
    ExportTable out;
    out.caption = QStringLiteral("%1 der Saison %2, Spieltage %3 - %4")
                      .arg(tableName(table.mode), season.seasonLabel())
                      .arg(table.first)
                      .arg(table.last);
    // headers is indexed by the TableColumn value minus one.
    const QStringList headers = overallHeaders(table.goalRule);
    using K = ExportColumn::Kind;
    // The window's headers "-1", "" and "-" say nothing in a spreadsheet,
    // where "-1" would even become a number: the files name the columns.
    auto named = [&](int column, const QString& name, K kind) {
        out.addColumn(name, kind);
        // The file header is the given name, while the tab-separated text keeps the window's
        // header.
        out.columns.back().textHeader = headers[column - 1];
    };
    out.addColumn(headers[0], K::Number);
    named(TableColumn::LastPlacement, QStringLiteral("Vorplatz"), K::Number);
    out.addColumn(headers[2]);
    named(TableColumn::Marker, QStringLiteral("Kennzeichen"), K::Text);
    // The window shows the three blocks under the same short headers; the
    // spreadsheet formats name the home and away ones apart.
    auto addBlock = [&](int firstColumn, const QString& prefix) {
        for (int c = firstColumn; c < firstColumn + 7; ++c) {
            const QString header = prefix + headers[c - 1];
            if (c - firstColumn == 4) {
                out.addPairColumns(header, prefix + QStringLiteral("Gegentore"), headers[c - 1]);
            } else if (c - firstColumn == 6 && table.pointsPerWin == 2) {
                out.addPairColumns(header, prefix + QStringLiteral("Minuspunkte"), headers[c - 1]);
            } else {
                out.addColumn(header, K::Number);
                out.columns.back().textHeader = headers[c - 1];
            }
        }
    };
    addBlock(TableColumn::Games, QString());
    named(TableColumn::Deduction, QStringLiteral("Abzug"), K::Number);
    addBlock(TableColumn::HomeFirst, QStringLiteral("Heim "));
    addBlock(TableColumn::AwayFirst, QStringLiteral("Ausw. "));
    const int favourite = season.favouriteIndex();
    for (const StandingsRow& row : table.rows) {
        // Only the visible columns' texts are passed, one per non-joined column of the table built
        // above.
        out.addTextRow(overallRowTexts(row, table).mid(0, TableColumn::VisibleCount));
        // Cell 1 is the Vorplatz column; its number is set to the bare placement, whatever the
        // shown text is.
        if (row.lastPlacement)
            out.rows.back()[1].number = QString::number(*row.lastPlacement);
        // A favourite index of 0 or below marks no row.
        if (favourite > 0 && row.team == favourite)
            out.markLastRowFavourite();
    }
    return out;
}

ExportTable formCurveExport(const Season& season, const Table& table)
{
    ExportTable out;
    out.caption = QStringLiteral("Formkurven der Saison %1, Spieltage %2 - %3")
                      .arg(season.seasonLabel())
                      .arg(table.first)
                      .arg(table.last);
    using K = ExportColumn::Kind;
    out.addColumn(QStringLiteral("#"), K::Number);
    out.addColumn(QStringLiteral("Verein"));
    for (const char* header : {"Sp", "gw", "ue", "vl"})
        out.addColumn(QLatin1String(header), K::Number);
    out.addPairColumns(QStringLiteral("Tore"), QStringLiteral("Gegentore"));
    out.addColumn(goalValueHeader(table.goalRule), K::Number);
    if (table.pointsPerWin == 2)
        out.addPairColumns(QStringLiteral("Pkt"), QStringLiteral("Minuspunkte"));
    else
        out.addColumn(QStringLiteral("Pkt"), K::Number);
    out.addColumn(QStringLiteral("Formkurve gesamt"));
    out.addColumn(QStringLiteral("Formkurve Heim"));
    out.addColumn(QStringLiteral("Formkurve Auswärts"));
    const int favourite = season.favouriteIndex();
    for (const StandingsRow& row : table.rows) {
        const QStringList texts = overallRowTexts(row, table);
        // After the placement and the long name come the seven texts from index 4: Sp, gw, ue, vl,
        // the goals pair, the goal value and the points. A pair counts as one text.
        out.addTextRow(QStringList{texts.at(0), row.longName} + texts.mid(4, 7) +
                       QStringList{row.formCurve, homeCurve(row.formCurve),
                                   awayCurve(row.formCurve)});
        if (favourite > 0 && row.team == favourite)
            out.markLastRowFavourite();
    }
    return out;
}

ExportTable matchdayResultsExport(const Season& season, int matchday)
{
    ExportTable out;
    addGameColumns(out, QStringLiteral("Ergebnisse"));
    // A matchday out of range gives the columns only, with no caption and no rows.
    if (matchday < 1 || matchday > season.matchdayCount())
        return out;
    out.caption = QStringLiteral("%1. Spieltag am %2").arg(matchday).arg(season.matchdayDate(matchday)) +
                  seasonPart(season);
    const int favourite = season.favouriteIndex();
    forEachGameSlot(season, matchday, matchday, [&](const SeasonGame& game) {
        // A side with no club (index 0 or below) gets an empty name.
        out.addTextRow({game.home > 0 ? season.team(game.home).longName : QString(),
                        game.away > 0 ? season.team(game.away).longName : QString(), *game.result});
        if (favourite > 0 && (game.home == favourite || game.away == favourite))
            out.markLastRowFavourite();
    });
    return out;
}

ExportTable teamResultsExport(const Season& season, int team)
{
    ExportTable out;
    out.addColumn(QStringLiteral("Spieltag"));
    addGameColumns(out, QStringLiteral("Ergebnis"));
    if (team < 1 || team > season.teamCount())
        return out;
    out.caption = QStringLiteral("Spiele von ") + season.team(team).longName + seasonPart(season);
    // Only the matchdays before the first undated one are walked. For each one, the home games
    // come before the away games, so the rows come in matchday order.
    const int undated = season.firstUndatedMatchday();
    for (int m = 1; m < undated; ++m) {
        for (const Venue venue : {Venue::Home, Venue::Away}) {
            for (const TeamGame& game : teamGames(season, team, venue)) {
                if (game.matchday == m)
                    out.addTextRow({game.date, season.team(game.home).longName,
                                    season.team(game.away).longName, game.result});
            }
        }
    }
    return out;
}

ExportTable crossTableExport(const Season& season)
{
    ExportTable out;
    out.caption = QStringLiteral("Kreuztabelle") + seasonPart(season);
    const int n = season.teamCount();
    out.addColumn(crossTableCorner(season));
    // A result "4:0" in one cell is a time of day to a spreadsheet: the files
    // give the goals of the home club (the row) and of the guest (the
    // column) a number column each, the tab-separated text keeps "4:0".
    for (int c = 1; c <= n; ++c) {
        // The guest's short name is cut to five characters; the files add "Heimtore" or "Gasttore"
        // to it, and the text keeps the cut name.
        const QString guest = season.team(c).shortName.left(5);
        out.addPairColumns(guest + QStringLiteral(" Heimtore"), guest + QStringLiteral(" Gasttore"),
                           guest);
    }
    const int favourite = season.favouriteIndex();
    for (int r = 1; r <= n; ++r) {
        QStringList cells{season.team(r).longName};
        for (int c = 1; c <= n; ++c)
            cells << crossCell(season, r, c).text;
        out.addTextRow(cells);
        // r starts at 1, so a favourite index of 0 marks no row here either.
        if (r == favourite)
            out.markLastRowFavourite();
    }
    return out;
}

ExportTable fixtureListExport(const Season& season, FixturePeriod period, bool longNames)
{
    const FixtureGames games = fixtureGames(season, period, longNames);
    ExportTable out;
    out.caption = games.title + seasonPart(season);
    out.addColumn(QStringLiteral("Spieltag"), ExportColumn::Number);
    out.addColumn(QStringLiteral("Datum"));
    addGameColumns(out, QStringLiteral("Ergebnis"));
    const int favourite = season.favouriteIndex();
    for (const FixtureMatchday& matchday : games.matchdays) {
        for (const FixtureGame& game : matchday.games) {
            // The matchday number is given as text; the column is a Number column, so addTextRow
            // makes it a number cell.
            out.addTextRow({QString::number(matchday.number), matchday.date, game.homeName,
                            game.awayName, game.result});
            if (favourite > 0 && (game.home == favourite || game.away == favourite))
                out.markLastRowFavourite();
        }
    }
    return out;
}

ExportTable matchdayPlanExport(const Season& season, const QList<KickOff>& games)
{
    ExportTable out;
    out.caption = QStringLiteral("%1. Spieltag").arg(nextMatchday(season)) + seasonPart(season);
    out.addColumn(QStringLiteral("Datum"));
    out.addColumn(QStringLiteral("Anstoß"));
    out.addColumn(QStringLiteral("Heim-Mannschaft"));
    out.addColumn(QStringLiteral("Gast-Mannschaft"));
    const QString favourite = season.favouriteLong();
    for (const KickOff& game : games) {
        // A valid date is written as dd.MM.yyyy and passed to weekdayDate; otherwise the game's
        // own date text is shown.
        const QString date = game.date.isValid()
                                 ? weekdayDate(game.date.toString(QStringLiteral("dd.MM.yyyy")))
                                 : game.dateText;
        out.addTextRow({date, game.time, game.home, game.away});
        // The favourite is matched by its long name against the shown names; an empty name marks
        // nothing.
        if (!favourite.isEmpty() && (game.home == favourite || game.away == favourite))
            out.markLastRowFavourite();
    }
    return out;
}

} // namespace torvio
