#include "cli/AllTimeCommand.h"

#include "season/DataFolder.h"
#include "season/TeamRegister.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/Catalogue.h"

#include <QCommandLineParser>
#include <QDate>

namespace torvio::cli {

namespace {

enum Exit
{
    Ok = 0,
    Problems = 1,
    Usage = 2
};

const char* const kAllTimeUsage =
    "Aufruf: torvio-cli alltime --data DIR KIND [--team SHORT] [--team2 SHORT] "
    "[--last-year YYYY] [--favourite LONGNAME]\n";

// The register entry with that short name, or nullptr.
const RegisterEntry* registerEntry(const TeamRegister& teams, const QString& shortName)
{
    for (const RegisterEntry& entry : teams) {
        if (entry.shortName == shortName)
            return &entry;
    }
    return nullptr;
}

} // namespace

int allTimeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    using namespace alltime;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        {QStringLiteral("data"), QStringLiteral("Datenordner"), QStringLiteral("DIR")});
    parser.addOption(
        {QStringLiteral("team"), QStringLiteral("gewählte Mannschaft"), QStringLiteral("SHORT")});
    parser.addOption(
        {QStringLiteral("team2"), QStringLiteral("zweite Mannschaft"), QStringLiteral("SHORT")});
    parser.addOption(
        {QStringLiteral("last-year"), QStringLiteral("letztes Startjahr"), QStringLiteral("YYYY")});
    parser.addOption({QStringLiteral("favourite"), QStringLiteral("Lieblingsmannschaft"),
                      QStringLiteral("LONGNAME")});
    parser.addPositionalArgument(QStringLiteral("KIND"), QStringLiteral("Statistikart 1 … 49"));
    if (!parser.parse(QStringList{QStringLiteral("torvio-cli")} + arguments)) {
        err << parser.errorText() << '\n' << kAllTimeUsage;
        return Usage;
    }
    if (!parser.isSet(QStringLiteral("data")) || parser.positionalArguments().size() != 1) {
        err << kAllTimeUsage;
        return Usage;
    }
    bool ok = false;
    const int position = parser.positionalArguments().first().toInt(&ok);
    const CatalogueKind* kind = ok ? kindAt(position) : nullptr;
    if (!kind) {
        err << "KIND: Statistikart von 1 bis " << catalogue().size() << " erwartet\n";
        return Usage;
    }

    EvaluationInput input;
    input.folder = DataFolder(parser.value(QStringLiteral("data")));
    if (!input.folder.isValid()) {
        err << input.folder.path() << ": Datenordner nicht gefunden\n";
        return Usage;
    }
    input.lastYear = lastSeasonYear(QDate::currentDate(), true);
    if (parser.isSet(QStringLiteral("last-year"))) {
        input.lastYear = parser.value(QStringLiteral("last-year")).toInt(&ok);
        if (!ok) {
            err << "--last-year: Jahreszahl erwartet\n";
            return Usage;
        }
    }
    const auto teams = readRegisterFile(input.folder.find(DataFolder::registerFileName()));
    if (!teams) {
        err << teams.error().toString() << '\n';
        return Problems;
    }
    input.teams = *teams;

    auto chooseTeam = [&](const char* option, QString* shortName, QString* longName) {
        const QString name = QLatin1String(option);
        if (!parser.isSet(name))
            return true;
        const RegisterEntry* entry = registerEntry(input.teams, parser.value(name));
        if (!entry) {
            err << "--" << name << ": " << parser.value(name) << " steht nicht in "
                << DataFolder::registerFileName() << '\n';
            return false;
        }
        *shortName = entry->shortName;
        *longName = entry->longName;
        return true;
    };
    if (!chooseTeam("team", &input.chosen.homeShort, &input.chosen.homeLong) ||
        !chooseTeam("team2", &input.chosen.awayShort, &input.chosen.awayLong))
        return Usage;

    Evaluation evaluation = runKind(*kind, input);
    markFavouriteLines(evaluation, *kind, parser.value(QStringLiteral("favourite")));
    for (const QString& message : evaluation.messages)
        err << message << '\n';
    out << evaluation.header << '\n';
    for (const EvaluationLine& line : evaluation.lines)
        out << line.text << '\n';
    if (evaluation.grid) {
        out << '\n';
        for (const QStringList& row : evaluation.grid->cells)
            out << row.join(QLatin1Char('\t')) << '\n';
    }
    return Ok;
}

} // namespace torvio::cli
