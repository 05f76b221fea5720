/*
 * Runs the seasonstat command. It checks --format and the statistic name before the season is
 * loaded, then chooses the club, computes the statistic, and prints either the export in the
 * chosen format or the panel caption followed by the plain lines.
 */
#include "cli/Command.h"
#include "cli/Commands.h"
#include "cli/FormatOption.h"
#include "cli/SeasonArgument.h"

#include "export/StatsExports.h"
#include "stats/season/SeasonStatCatalogue.h"

namespace torvio::cli {

int seasonStatCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    const QStringList& positional = parser.positional();
    // The statistic name is the second operand. It is checked before the season file is read, so
    // an unknown name is a wrong call, whether or not the file could be read.
    const SeasonStatDef* def = findSeasonStat(positional[1]);
    if (!def) {
        err << "Unbekannte Statistik: " << positional[1] << '\n';
        return CallWrong;
    }
    const auto season = loadArgument(parser.value("data"), positional[0], err);
    if (!season)
        return DataWrong;

    // The club of the placements: the one named, else the favourite, as the
    // window opens with it.
    SeasonStatChoice choice;
    if (parser.isSet("team")) {
        const QString team = parser.value("team");
        choice.team = season->teamIndexByShortName(team);
        // An index of 0 means that no club of this season has that short name; that is a wrong
        // call.
        if (choice.team == 0) {
            err << "--team: " << team << " spielt nicht in der Saison " << season->seasonLabel()
                << '\n';
            return CallWrong;
        }
    } else {
        choice.team = season->favouriteIndex();
    }

    const SeasonStatResult result = def->compute(*season, choice);
    // A statistic that returns a message instead of a result counts as faulty data; the message
    // goes to err.
    if (const auto* message = std::get_if<StatMessage>(&result)) {
        err << message->text << '\n';
        return DataWrong;
    }
    if (format.format) {
        printExport(seasonStatExport(*season, *def, result, choice), *format.format, out);
        return Ok;
    }
    out << def->panelCaption << '\n';
    for (const QString& line : plainLines(result))
        out << line << '\n';
    return Ok;
}

} // namespace torvio::cli
