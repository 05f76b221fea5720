#include "cli/SeasonStatCommand.h"

#include "season/DataFolder.h"
#include "season/SeasonStore.h"
#include "stats/season/SeasonStatCatalogue.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace torvio::cli {

namespace {

enum Exit
{
    Ok = 0,
    Problems = 1,
    Usage = 2
};

QString statNames()
{
    QStringList names;
    for (const SeasonStatDef& def : seasonStatCatalogue())
        names.append(def.command);
    return names.join(QStringLiteral(", "));
}

void usage(QTextStream& err)
{
    err << "Aufruf:\n" << kSeasonStatUsage << "  STAT: " << statNames() << '\n';
}

// The season file by its name in the data folder, or by a path to it.
ReadResult<Season> loadNamed(const DataFolder& folder, const QString& argument)
{
    const QFileInfo info(argument);
    if (!folder.contains(info.fileName()) && info.isFile())
        return loadSeason(DataFolder(info.absolutePath()), info.fileName());
    return loadSeason(folder, info.fileName());
}

} // namespace

int seasonStatCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        {QStringLiteral("data"), QStringLiteral("Datenordner"), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("team"), QStringLiteral("Kurzname der Mannschaft"),
                      QStringLiteral("SHORT")});
    if (!parser.parse(QStringList{QStringLiteral("torvio-cli")} + arguments)) {
        err << parser.errorText() << '\n';
        usage(err);
        return Usage;
    }
    const QStringList positional = parser.positionalArguments();
    if (!parser.isSet(QStringLiteral("data")) || positional.size() != 2) {
        usage(err);
        return Usage;
    }
    const SeasonStatDef* def = findSeasonStat(positional[1]);
    if (!def) {
        err << "Unbekannte Statistik: " << positional[1] << '\n';
        usage(err);
        return Usage;
    }
    const auto season = loadNamed(DataFolder(parser.value(QStringLiteral("data"))), positional[0]);
    if (!season) {
        err << season.error().toString() << '\n';
        return Problems;
    }

    // The club of the placements: the one named, else the favourite, as the
    // window opens with it.
    SeasonStatChoice choice;
    if (parser.isSet(QStringLiteral("team"))) {
        const QString team = parser.value(QStringLiteral("team"));
        choice.team = season->teamIndexByShortName(team);
        if (choice.team == 0) {
            err << "--team: " << team << " spielt nicht in der Saison " << season->seasonLabel()
                << '\n';
            return Usage;
        }
    } else {
        choice.team = season->favouriteIndex();
    }

    const SeasonStatResult result = def->compute(*season, choice);
    if (const auto* message = std::get_if<StatMessage>(&result)) {
        err << message->text << '\n';
        return Problems;
    }
    out << def->panelCaption << '\n';
    for (const QString& line : plainLines(result))
        out << line << '\n';
    return Ok;
}

} // namespace torvio::cli
