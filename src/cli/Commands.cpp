#include "cli/Commands.h"
#include "cli/SeasonStatCommand.h"

#include "cli/ImportCommand.h"

#include "cli/AllTimeCommand.h"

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

#include <QCommandLineParser>
#include <QFileInfo>

namespace torvio::cli {

namespace {

enum Exit { Ok = 0, Problems = 1, Usage = 2 };

const char* const kUsage =
    "Aufruf:\n"
    "  torvio-cli table --data DIR SEASONFILE [--from N] [--to N] [--mode overall|home|away] "
    "[--tsv]\n"
    "  torvio-cli check --data DIR [FILE...]\n"
    "  torvio-cli fixtures --data DIR SEASONFILE [--half 1|2] [--short]\n"
    "  torvio-cli crosstable --data DIR SEASONFILE\n"
    "  torvio-cli seasonstat --data DIR SEASONFILE STAT [--team SHORT]\n"
    "  torvio-cli import --data DIR FILE [--write] [--overwrite]\n"
    "  torvio-cli alltime --data DIR KIND [--team SHORT] [--team2 SHORT] [--last-year YYYY] [--favourite LONGNAME]\n"

    "  torvio-cli plan --data DIR SEASONFILE\n";

QCommandLineOption dataOption()
{
    return QCommandLineOption(QStringLiteral("data"), QStringLiteral("Datenordner"),
                              QStringLiteral("DIR"));
}

bool parseArgs(QCommandLineParser& parser, const QStringList& arguments, QTextStream& err)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{QStringLiteral("torvio-cli")} + arguments)) {
        err << parser.errorText() << '\n' << kUsage;
        return false;
    }
    if (!parser.isSet(QStringLiteral("data"))) {
        err << "--data DIR fehlt\n" << kUsage;
        return false;
    }
    return true;
}

// The file a command-line argument names: a file of the data folder (in
// any letter case, under its own spelling), else the file at that path; the
// folder to load it from and its name there. A name found nowhere stays as
// given, so that the error names it.
struct NamedFile
{
    DataFolder folder;
    QString name;
};
NamedFile resolveFile(const DataFolder& folder, const QString& argument)
{
    const QFileInfo info(argument);
    const QString found = folder.find(info.fileName());
    if (!found.isEmpty())
        return {folder, QFileInfo(found).fileName()};
    if (info.isFile())
        return {DataFolder(info.absolutePath()), info.fileName()};
    return {folder, argument};
}

// The season named on the command line, loaded; nullopt (with the error
// printed) when it cannot be read.
std::optional<Season> loadArgument(const QString& dataDir, const QString& argument, QTextStream& err)
{
    const NamedFile file = resolveFile(DataFolder(dataDir), argument);
    ReadResult<Season> season = loadSeason(file.folder, file.name);
    if (!season) {
        err << season.error().toString() << '\n';
        return std::nullopt;
    }
    return std::move(*season);
}

void printFixedTable(const Table& table, const Season& season, QTextStream& out)
{
    out << "Saison " << season.seasonLabel() << ", Spieltage " << table.first << " - "
        << table.last << '\n';
    out << "  # Verein                      Sp  gw  ue  vl     Tore  " << rightIn(goalValueHeader(table.goalRule), 6)
        << "    Pkt\n";
    for (const StandingsRow& row : table.rows) {
        const QStringList b = blockTexts(row.overall, table);
        out << rankText(row.rank) << ' ' << leftIn(row.longName, 26) << ' ' << rightIn(b[0], 4)
            << rightIn(b[1], 4) << rightIn(b[2], 4) << rightIn(b[3], 4) << rightIn(b[4], 9) << ' '
            << rightIn(b[5], 7) << ' ' << rightIn(b[6], 6) << '\n';
    }
}

int tableCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.addOption(dataOption());
    parser.addOption({QStringLiteral("from"), QStringLiteral("erster Spieltag"), QStringLiteral("N")});
    parser.addOption({QStringLiteral("to"), QStringLiteral("letzter Spieltag"), QStringLiteral("N")});
    parser.addOption({QStringLiteral("mode"), QStringLiteral("overall, home oder away"),
                      QStringLiteral("MODE"), QStringLiteral("overall")});
    parser.addOption({QStringLiteral("tsv"), QStringLiteral("Tabulator-getrennte Zellen")});
    parser.addPositionalArgument(QStringLiteral("SEASONFILE"), QStringLiteral("Saisondatei"));
    if (!parseArgs(parser, arguments, err))
        return Usage;
    if (parser.positionalArguments().size() != 1) {
        err << "Genau eine Saisondatei erwartet\n" << kUsage;
        return Usage;
    }
    const auto season = loadArgument(parser.value(QStringLiteral("data")), parser.positionalArguments().first(), err);
    if (!season)
        return Problems;

    auto number = [&](const QString& name, int fallback, bool* ok) {
        if (!parser.isSet(name))
            return fallback;
        return parser.value(name).toInt(ok);
    };
    bool okFrom = true, okTo = true;
    const int first = number(QStringLiteral("from"), season->firstMatchday(), &okFrom);
    const int last = number(QStringLiteral("to"), season->lastPlayedMatchday(), &okTo);
    if (!okFrom || !okTo || first < 0 || last < 0 || last > season->matchdayCount()) {
        err << "Spieltag von 0 bis " << season->matchdayCount() << " erwartet\n";
        return Usage;
    }
    const QString modeName = parser.value(QStringLiteral("mode"));
    TableMode mode;
    if (modeName == QLatin1String("overall"))
        mode = TableMode::Overall;
    else if (modeName == QLatin1String("home"))
        mode = TableMode::Home;
    else if (modeName == QLatin1String("away"))
        mode = TableMode::Away;
    else {
        err << "--mode: overall, home oder away erwartet\n";
        return Usage;
    }
    const Table table = computeTable(*season, first, last, mode);
    if (parser.isSet(QStringLiteral("tsv"))) {
        out << overallHeaders(table.goalRule).mid(0, TableColumn::VisibleCount).join(QLatin1Char('\t'))
            << '\n';
        for (const StandingsRow& row : table.rows)
            out << overallRowTexts(row, table).mid(0, TableColumn::VisibleCount).join(QLatin1Char('\t'))
                << '\n';
    } else {
        printFixedTable(table, *season, out);
    }
    return Ok;
}

int checkCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.addOption(dataOption());
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("zu prüfende Dateien"));
    if (!parseArgs(parser, arguments, err))
        return Usage;
    const DataFolder folder(parser.value(QStringLiteral("data")));
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return Usage;
    }
    QStringList names = parser.positionalArguments();
    const bool all = names.isEmpty();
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
    if (problems == 0)
        out << names.size() << " Dateien geprüft, keine Fehler\n";
    return problems == 0 ? Ok : Problems;
}

// Parses DIR and exactly one season file and loads it; nullopt (with a
// message) otherwise.
std::optional<Season> seasonArgument(QCommandLineParser& parser, const QStringList& arguments,
                                     QTextStream& err, int* status)
{
    parser.addOption(dataOption());
    parser.addPositionalArgument(QStringLiteral("SEASONFILE"), QStringLiteral("Saisondatei"));
    *status = Usage;
    if (!parseArgs(parser, arguments, err))
        return std::nullopt;
    if (parser.positionalArguments().size() != 1) {
        err << "Genau eine Saisondatei erwartet\n" << kUsage;
        return std::nullopt;
    }
    *status = Problems;
    return loadArgument(parser.value(QStringLiteral("data")), parser.positionalArguments().first(), err);
}

int fixturesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("half"), QStringLiteral("1 (Hinrunde) oder 2 (Rückrunde)"), QStringLiteral("N")});
    parser.addOption({QStringLiteral("short"), QStringLiteral("kurze Mannschaftsnamen")});
    int status = Ok;
    const auto season = seasonArgument(parser, arguments, err, &status);
    if (!season)
        return status;
    FixturePeriod period = FixturePeriod::Season;
    if (parser.isSet(QStringLiteral("half"))) {
        const QString half = parser.value(QStringLiteral("half"));
        if (half == QLatin1String("1"))
            period = FixturePeriod::FirstHalf;
        else if (half == QLatin1String("2"))
            period = FixturePeriod::SecondHalf;
        else {
            err << "--half: 1 oder 2 erwartet\n";
            return Usage;
        }
    }
    for (const QString& line : buildFixtureList(*season, period, !parser.isSet(QStringLiteral("short"))).plainLines())
        out << line << '\n';
    return Ok;
}

int crossTableCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    int status = Ok;
    const auto season = seasonArgument(parser, arguments, err, &status);
    if (!season)
        return status;
    const int n = season->teamCount();
    out << leftIn(crossTableCorner(*season), 24);
    for (int c = 1; c <= n; ++c)
        out << ' ' << leftIn(season->team(c).shortName.left(5), 10);
    out << '\n';
    for (int r = 1; r <= n; ++r) {
        out << leftIn(season->team(r).longName, 24);
        for (int c = 1; c <= n; ++c)
            out << ' ' << leftIn(crossCell(*season, r, c).text, 10);
        out << '\n';
    }
    return Ok;
}

// The plan of the next matchday as the main window's plan tab shows it
// after loading: the table up to the last played matchday, the kick-off
// times as the list has them at first.
int planCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    int status = Ok;
    const auto season = seasonArgument(parser, arguments, err, &status);
    if (!season)
        return status;
    const Table table = computeTable(*season, 1, season->lastPlayedMatchday(), TableMode::Overall);
    for (const QString& line : buildMatchdayPlan(*season, table, kickOffList(*season)).plainLines())
        out << line << '\n';
    return Ok;
}

} // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty()) {
        err << kUsage;
        return Usage;
    }
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("table"))
        return tableCommand(rest, out, err);
    if (command == QLatin1String("check"))
        return checkCommand(rest, out, err);
    if (command == QLatin1String("fixtures"))
        return fixturesCommand(rest, out, err);
    if (command == QLatin1String("crosstable"))
        return crossTableCommand(rest, out, err);
    if (command == QLatin1String("seasonstat"))
        return seasonStatCommand(rest, out, err);
    if (command == QLatin1String("import"))
        return importCommand(rest, out, err);
    if (command == QLatin1String("alltime"))
        return allTimeCommand(rest, out, err);
    if (command == QLatin1String("plan"))
        return planCommand(rest, out, err);
    err << "Unbekannter Befehl: " << command << '\n' << kUsage;
    return Usage;
}

} // namespace torvio::cli
