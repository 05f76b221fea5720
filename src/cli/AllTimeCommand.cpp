/*
 * Runs one all-time evaluation from the command line. It checks the format option, the catalogue
 * position, the data folder, the last year and the register, and resolves up to two club options
 * against the register. It then runs the evaluation and prints it either as an export in the
 * chosen format or as a header, lines and an optional tab-separated grid. Every argument error
 * returns CallWrong before any evaluation runs; an unreadable register returns DataWrong.
 */
#include "cli/Command.h"
#include "cli/Commands.h"
#include "cli/FormatOption.h"

#include "export/StatsExports.h"
#include "season/Clock.h"
#include "season/DataFolder.h"
#include "season/TeamRegister.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/Catalogue.h"

#include <QDate>

namespace torvio::cli {

namespace {

// The register entry with that short name, or nullptr.
const RegisterEntry* registerEntry(const TeamRegister& teams, const QString& shortName)
{
    // The first entry with that short name wins; the pointer points into teams and is valid only
    // while that register lives.
    for (const RegisterEntry& entry : teams) {
        if (entry.shortName == shortName)
            return &entry;
    }
    return nullptr;
}

} // namespace

int allTimeCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    using namespace alltime;
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    bool ok = false;
    const int position = parser.positional().first().toInt(&ok);
    // A value that is no number, or a position kindAt does not know, gets the same message with
    // the catalogue's range.
    const CatalogueKind* kind = ok ? kindAt(position) : nullptr;
    if (!kind) {
        err << "KIND: Statistikart von 1 bis " << catalogue().size() << " erwartet\n";
        return CallWrong;
    }

    EvaluationInput input;
    input.folder = DataFolder(parser.value("data"));
    if (!input.folder.isValid()) {
        err << input.folder.path() << ": Datenordner nicht gefunden\n";
        return CallWrong;
    }
    // The default follows today's date; --last-year replaces it with any whole number.
    input.lastYear = lastSeasonYear(clock::today(), true);
    if (parser.isSet("last-year")) {
        input.lastYear = parser.value("last-year").toInt(&ok);
        if (!ok) {
            err << "--last-year: Jahreszahl erwartet\n";
            return CallWrong;
        }
    }
    const auto teams = readRegisterFile(input.folder.find(DataFolder::registerFileName()));
    if (!teams) {
        err << teams.error().toString() << '\n';
        return DataWrong;
    }
    input.teams = *teams;

    // An absent option succeeds and leaves both names as they are; only a name missing from the
    // register fails.
    auto chooseTeam = [&](const char* option, QString* shortName, QString* longName) {
        if (!parser.isSet(option))
            return true;
        const RegisterEntry* entry = registerEntry(input.teams, parser.value(option));
        if (!entry) {
            err << "--" << option << ": " << parser.value(option) << " steht nicht in "
                << DataFolder::registerFileName() << '\n';
            return false;
        }
        *shortName = entry->shortName;
        *longName = entry->longName;
        return true;
    };
    // --team fills the home side, --team2 the away side; the second is checked only if the first
    // passed.
    if (!chooseTeam("team", &input.chosen.homeShort, &input.chosen.homeLong) ||
        !chooseTeam("team2", &input.chosen.awayShort, &input.chosen.awayLong))
        return CallWrong;

    Evaluation evaluation = runKind(*kind, input);
    markFavouriteLines(evaluation, *kind, parser.value("favourite"));
    for (const QString& message : evaluation.messages)
        err << message << '\n';
    // With a format chosen, the export replaces the plain listing completely.
    if (format.format) {
        printExport(allTimeExport(evaluation), *format.format, out);
        return Ok;
    }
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
