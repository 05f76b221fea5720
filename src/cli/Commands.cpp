/*
 * Implements the five season commands that only read and print: table, check, fixtures, crosstable
 * and plan. Four of them follow one order: they check --format first, then load the season named
 * by --data and the first operand, then print. They print either through printExport when a format
 * was chosen or as fixed-width text. check instead walks a list of files itself, reporting every
 * problem and counting them for its exit status.
 */
#include "cli/Command.h"
#include "cli/Commands.h"
#include "cli/FormatOption.h"
#include "cli/SeasonArgument.h"

#include "export/SeasonExports.h"
#include "season/DataFolder.h"
#include "season/SeasonCheck.h"
#include "season/SeasonStore.h"
#include "season/TeamRegister.h"
#include "season/TextFile.h"
#include "standings/CrossTable.h"
#include "standings/FixtureList.h"
#include "standings/MatchdayPlan.h"
#include "standings/Table.h"
#include "standings/TableText.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

#include <QFileInfo>

namespace torvio::cli {

namespace {

// The header widths here must stay in step with the rightIn widths of the row line below, for
// example 4 per count column and 9 for the goals. The seven cells of blockTexts are addressed by
// index 0 to 6.
void printFixedTable(const Table& table, const Season& season, QTextStream& out)
{
    out << "Saison " << season.seasonLabel() << ", Spieltage " << table.first << " - "
        << table.last << '\n';
    out << "  # Verein                      Sp  gw  ue  vl     Tore  " << rightIn(goalValueHeader(table.goalRule), 6)
        << "    Pkt\n";
    for (const StandingsRow& row : table.rows) {
        const QStringList b = blockTexts(row.overall, table);
        out << rankText(row.rank) << ' ' << leftIn(nameInColumn(row.longName, 26), 26) << ' ' << rightIn(b[0], 4)
            << rightIn(b[1], 4) << rightIn(b[2], 4) << rightIn(b[3], 4) << rightIn(b[4], 9) << ' '
            << rightIn(b[5], 7) << ' ' << rightIn(b[6], 6) << '\n';
    }
}

} // namespace

int tableCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    // A bad --format ends with CallWrong before any season file is read.
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    // The first() call relies on the table entry's minOperands of 1, which parse has already
    // enforced.
    const auto season = loadArgument(parser.value("data"), parser.positional().first(), err);
    if (!season)
        return DataWrong;

    // When the option is absent, the fallback is returned and ok is left untouched, so it stays
    // true. Otherwise toInt sets ok to false for text such as "x" and returns 0.
    auto number = [&](const char* name, int fallback, bool* ok) {
        if (!parser.isSet(name))
            return fallback;
        return parser.value(name).toInt(ok);
    };
    bool okFrom = true, okTo = true;
    const int first = number("from", season->firstMatchday(), &okFrom);
    const int last = number("to", season->lastPlayedMatchday(), &okTo);
    // Both ends accept 0, and last may not exceed the matchday count: with 34 matchdays, "--to 35"
    // is rejected.
    if (!okFrom || !okTo || first < 0 || last < 0 || last > season->matchdayCount()) {
        err << "Spieltag von 0 bis " << season->matchdayCount() << " erwartet\n";
        return CallWrong;
    }
    // The order is only checked when --from was given. A default first matchday past an explicit
    // or default last one goes on to computeTable unchanged.
    if (parser.isSet("from") && first > last) {
        err << "--from " << first << " liegt hinter --to " << last << '\n';
        return CallWrong;
    }
    // Without --mode the overall table is shown.
    const QString modeName = parser.isSet("mode") ? parser.value("mode") : QStringLiteral("overall");
    TableMode mode;
    if (modeName == QLatin1String("overall"))
        mode = TableMode::Overall;
    else if (modeName == QLatin1String("home"))
        mode = TableMode::Home;
    else if (modeName == QLatin1String("away"))
        mode = TableMode::Away;
    else {
        err << "--mode: overall, home oder away erwartet\n";
        return CallWrong;
    }
    const Table table = computeTable(*season, first, last, mode);
    if (format.format)
        printExport(standingsExport(*season, table), *format.format, out);
    else
        printFixedTable(table, *season, out);
    return Ok;
}

int checkCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    // An unusable data folder is a call error (2), while problems in the files give DataWrong (1).
    const DataFolder folder(parser.value("data"));
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return CallWrong;
    }
    QStringList names = parser.positional();
    const bool all = names.isEmpty();
    // With no operands, every season file of the folder is checked, and the register file is
    // appended as the last name.
    if (all)
        names = folder.seasonFiles() << DataFolder::registerFileName();

    int problems = 0;
    auto report = [&](const ReadError& e) {
        out << e.toString() << '\n';
        ++problems;
    };
    for (const QString& name : names) {
        const NamedFile file = resolveFile(folder, name);
        const QString path = file.folder.find(file.name);
        if (path.isEmpty()) {
            report({name, 0, QStringLiteral("Datei nicht gefunden")});
            continue;
        }
        // The register is recognised by name, ignoring case, and checked from its raw bytes rather
        // than loaded as a season.
        if (file.name.compare(DataFolder::registerFileName(), Qt::CaseInsensitive) == 0) {
            const ReadResult<QByteArray> bytes = readWholeFile(path);
            if (!bytes) {
                report(bytes.error());
                continue;
            }
            for (const ReadError& e : checkRegister(*bytes, file.name))
                report(e);
            continue;
        }
        const ReadResult<Season> season = loadSeason(file.folder, file.name);
        if (!season) {
            report(season.error());
            continue;
        }
        for (const ReadError& e : checkSeason(*season))
            report(e);
    }
    // The success line counts the names checked, with the singular for exactly one. It appears
    // only when nothing was reported, so the output is either problems or this line.
    if (problems == 0)
        out << names.size() << (names.size() == 1 ? " Datei geprüft, keine Fehler\n" : " Dateien geprüft, keine Fehler\n");
    return problems == 0 ? Ok : DataWrong;
}

int fixturesCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    const auto season = loadArgument(parser.value("data"), parser.positional().first(), err);
    if (!season)
        return DataWrong;
    // Without --half the whole season is listed. --half accepts only the exact texts "1" and "2",
    // so "01" is rejected.
    FixturePeriod period = FixturePeriod::Season;
    if (parser.isSet("half")) {
        const QString half = parser.value("half");
        if (half == QLatin1String("1"))
            period = FixturePeriod::FirstHalf;
        else if (half == QLatin1String("2"))
            period = FixturePeriod::SecondHalf;
        else {
            err << "--half: 1 oder 2 erwartet\n";
            return CallWrong;
        }
    }
    if (format.format) {
        // --short inverts the long-names flag, so without it the clubs appear under their long
        // names.
        printExport(fixtureListExport(*season, period, !parser.isSet("short")), *format.format, out);
        return Ok;
    }
    for (const QString& line : buildFixtureList(*season, period, !parser.isSet("short")).plainLines())
        out << line << '\n';
    return Ok;
}

int crossTableCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    const auto season = loadArgument(parser.value("data"), parser.positional().first(), err);
    if (!season)
        return DataWrong;
    if (format.format) {
        printExport(crossTableExport(*season), *format.format, out);
        return Ok;
    }
    // Teams are numbered from 1 to n. Header cells show the short names cut to 5 characters in
    // 10-wide columns, and each row starts with the long name fitted into 24 characters.
    const int n = season->teamCount();
    out << leftIn(crossTableCorner(*season), 24);
    for (int c = 1; c <= n; ++c)
        out << ' ' << leftIn(season->team(c).shortName.left(5), 10);
    out << '\n';
    for (int r = 1; r <= n; ++r) {
        out << leftIn(nameInColumn(season->team(r).longName, 24), 24);
        for (int c = 1; c <= n; ++c)
            out << ' ' << leftIn(crossCell(*season, r, c).text, 10);
        out << '\n';
    }
    return Ok;
}

// The plan of the next matchday as the main window's plan tab shows it
// after loading: the table up to the last played matchday, the kick-off
// times as the list has them at first.
int planCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    const auto season = loadArgument(parser.value("data"), parser.positional().first(), err);
    if (!season)
        return DataWrong;
    // Only the text view computes the table itself, from matchday 1 to the last played one. The
    // export receives just the season and the kick-off list.
    if (format.format) {
        printExport(matchdayPlanExport(*season, kickOffList(*season)), *format.format, out);
        return Ok;
    }
    const Table table = computeTable(*season, 1, season->lastPlayedMatchday(), TableMode::Overall);
    for (const QString& line : buildMatchdayPlan(*season, table, kickOffList(*season)).plainLines())
        out << line << '\n';
    return Ok;
}

} // namespace torvio::cli
