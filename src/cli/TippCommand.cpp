/*
 * Runs the tip-round subcommands. tippCommand picks an action by the second positional argument
 * and checks the set options and the operand count against that action's entry in the actions
 * table. Only then does it load the season and its tip round from the season file's folder and
 * hand both to the action's run function. add-player and enter change the round and write it back
 * through RoundFiles::save; players, table and matchday only print. A wrong call returns
 * CallWrong, and data that cannot be read, matched or written returns DataWrong, each with a
 * message on err.
 */
#include "cli/Command.h"
#include "cli/Commands.h"
#include "cli/FormatOption.h"
#include "cli/SeasonArgument.h"

#include "export/TipExports.h"
#include "season/SeasonStore.h"
#include "tipp/TipMatchday.h"
#include "tipp/TipStandings.h"
#include "tipp/TipsFile.h"

#include <algorithm>
#include <optional>

namespace torvio::cli {

namespace {

// The season named on the command line and its round, read from the folder
// the season file lies in.
struct RoundFiles
{
    DataFolder folder;
    Season season;
    TipRound round;

    // Writes the round under the season's label into the same folder it was read from, so the
    // round stays next to the season file it was loaded with.
    WriteResult save() const { return saveTipRound(folder, season.seasonLabel(), round); }
};

// Resolves the first positional argument against --data, then reads the season and the round;
// either failure is printed and gives nullopt, so no action runs on half-loaded data.
std::optional<RoundFiles> loadRound(const Arguments& parser, QTextStream& err)
{
    const NamedFile file = resolveFile(DataFolder(parser.value("data")), parser.positional().first());
    ReadResult<Season> season = loadSeason(file.folder, file.name);
    if (!season) {
        err << season.error().toString() << '\n';
        return std::nullopt;
    }
    // The round is found by the season's label, not by the file name, so the season must be read
    // first.
    ReadResult<TipRound> round = loadTipRound(file.folder, season->seasonLabel());
    if (!round) {
        err << round.error().toString() << '\n';
        return std::nullopt;
    }
    return RoundFiles{file.folder, std::move(*season), std::move(*round)};
}

// A matchday number from first … the season's last; nullopt (reported) otherwise.
std::optional<int> matchdayNumber(const QString& text, int first, const Season& season,
                                  QTextStream& err)
{
    bool ok = false;
    const int matchday = text.toInt(&ok);
    // The lower bound comes from the caller: enter and matchday pass 1, table's --to passes 0.
    // With 34 matchdays, "0" passes only when first is 0, and "35" or "x" are refused.
    if (!ok || matchday < first || matchday > season.matchdayCount()) {
        err << "Spieltag von " << first << " bis " << season.matchdayCount() << " erwartet\n";
        return std::nullopt;
    }
    return matchday;
}

void printLines(const QString& caption, const ExportTable& table, QTextStream& out)
{
    out << caption << '\n';
    for (const QString& line : alignedLines(table))
        out << line << '\n';
}

// Every action has the signature of Action::run and ignores the parameters it does not use.
int players(RoundFiles& files, const Arguments&, const QStringList&, QTextStream& out,
            QTextStream&)
{
    for (const QString& name : files.round.players())
        out << name << '\n';
    return Ok;
}

int addPlayer(RoundFiles& files, const Arguments&, const QStringList& operands, QTextStream& out,
              QTextStream& err)
{
    // tippCommand has already checked that there is exactly one operand, so first() has something
    // to read.
    const QString name = operands.first().trimmed();
    // A non-empty problem text refuses the name before the round changes.
    if (const QString problem = playerNameProblem(files.round, name); !problem.isEmpty()) {
        err << "„" << name << "“: " << problem << '\n';
        return DataWrong;
    }
    files.round.addPlayer(name);
    if (const WriteResult written = files.save(); !written) {
        err << written.error().toString() << '\n';
        return DataWrong;
    }
    out << "Spieler „" << name << "“ aufgenommen\n";
    return Ok;
}

int enter(RoundFiles& files, const Arguments& parser, const QStringList& operands,
          QTextStream& out, QTextStream& err)
{
    // tippCommand has already made sure that --player and --matchday are set; here only their
    // values are checked.
    const auto matchday = matchdayNumber(parser.value("matchday"), 1, files.season, err);
    if (!matchday)
        return CallWrong;
    // A negative index means the round has no player by that name.
    const int player = files.round.playerIndex(parser.value("player"));
    if (player < 0) {
        err << "Den Spieler „" << parser.value("player") << "“ gibt es in der Tipprunde "
            << files.season.seasonLabel() << " nicht\n";
        return DataWrong;
    }
    const TipMatchday view = tipMatchday(files.season, files.round, *matchday);
    // One operand per game, in the order tipMatchday lists the games. For example, 9 games need 9
    // operands, with "-" for each game left untipped.
    if (operands.size() != qsizetype(view.games.size())) {
        err << view.games.size() << " Tipps erwartet, einer je Spiel des " << *matchday
            << ". Spieltags; angegeben: " << operands.size() << '\n';
        return DataWrong;
    }
    int given = 0;
    for (std::size_t g = 0; g < view.games.size(); ++g) {
        const QString& tip = operands[qsizetype(g)];
        // "-" sets an empty tip, and it is not counted in given.
        const bool none = tip == QLatin1String("-");
        // A tip that cannot be read returns before the save below, so the file keeps its old tips
        // even if earlier games were already set in memory.
        if (!none && !isTipText(tip)) {
            err << "Tipp „" << tip << "“ zu " << view.games[g].homeName << " - "
                << view.games[g].awayName << " nicht lesbar: ein Ergebnis wie „2:1“ oder „-“ "
                                             "erwartet\n";
            return DataWrong;
        }
        given += none ? 0 : 1;
        files.round.setTip(*matchday, view.games[g].homeShort, view.games[g].awayShort, player,
                           none ? QString() : tip);
    }
    // The round is saved once, after every tip is set.
    if (const WriteResult written = files.save(); !written) {
        err << written.error().toString() << '\n';
        return DataWrong;
    }
    out << files.round.players().at(player) << ": " << given << (given == 1 ? " Tipp zum " : " Tipps zum ")
        << *matchday << ". Spieltag gespeichert\n";
    return Ok;
}

int table(RoundFiles& files, const Arguments& parser, const QStringList&, QTextStream& out,
          QTextStream& err)
{
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    // Without --to the table runs to the last played matchday; --to also accepts 0.
    int last = files.season.lastPlayedMatchday();
    if (parser.isSet("to")) {
        const auto to = matchdayNumber(parser.value("to"), 0, files.season, err);
        if (!to)
            return CallWrong;
        last = *to;
    }
    const ExportTable standings =
        tipStandingsExport(files.season, computeTipStandings(files.season, files.round, last));
    // With --format the export is printed in that format; without it the caption and the aligned
    // lines are printed for a terminal.
    if (format.format)
        printExport(standings, *format.format, out);
    else
        printLines(standings.caption, standings, out);
    return Ok;
}

int matchday(RoundFiles& files, const Arguments& parser, const QStringList& operands,
             QTextStream& out, QTextStream& err)
{
    const FormatChoice format = formatOption(parser, err);
    if (!format.valid)
        return CallWrong;
    const auto number = matchdayNumber(operands.first(), 1, files.season, err);
    if (!number)
        return CallWrong;
    const ExportTable view =
        tipMatchdayExport(files.season, tipMatchday(files.season, files.round, *number));
    if (format.format)
        printExport(view, *format.format, out);
    else
        printLines(view.caption, view, out);
    return Ok;
}

// What follows SEASONFILE: the action, the operands it takes and the
// options that belong to it.
struct Action
{
    // The text compared with the action argument; operands is the usage text printed when the
    // operand count is wrong.
    const char* name;
    const char* operands;
    int minOperands;
    int maxOperands; // -1: any number
    // A required option must be set; a set option must appear in required or optional.
    QStringList required; // options
    QStringList optional;
    int (*run)(RoundFiles&, const Arguments&, const QStringList&, QTextStream&, QTextStream&);
};

const std::vector<Action>& actions()
{
    // Built once, on first use; its order is the order of the names in tipActionNames and in the
    // unknown-action message.
    static const std::vector<Action> all = {
        {"players", "", 0, 0, {}, {}, &players},
        {"add-player", "NAME", 1, 1, {}, {}, &addPlayer},
        {"enter", "TIP...", 0, -1, {QStringLiteral("player"), QStringLiteral("matchday")}, {},
         &enter},
        {"table", "", 0, 0, {}, {QStringLiteral("to"), QStringLiteral("format")}, &table},
        {"matchday", "N", 1, 1, {}, {QStringLiteral("format")}, &matchday},
    };
    return all;
}

} // namespace

QStringList tipActionNames()
{
    QStringList names;
    for (const Action& action : actions())
        names << QLatin1String(action.name);
    return names;
}

int tippCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    // Position 0 is the season file, 1 the action, and the rest are the action's operands.
    const QString name = parser.positional().at(1);
    const QStringList operands = parser.positional().mid(2);
    const auto found = std::find_if(actions().begin(), actions().end(),
                                    [&](const Action& a) { return name == QLatin1String(a.name); });
    if (found == actions().end()) {
        err << "Unbekannte Aktion „" << name << "“: " << tipActionNames().join(QStringLiteral(", "))
            << " erwartet\n";
        return CallWrong;
    }
    const Action& action = *found;
    // Only these four options are checked. For example, enter with --to set stops here with
    // CallWrong, and so does enter without --player.
    for (const char* option : {"player", "matchday", "to", "format"}) {
        const bool required = action.required.contains(QLatin1String(option));
        if (parser.isSet(option) && !required && !action.optional.contains(QLatin1String(option))) {
            err << "--" << option << " gehört nicht zu " << action.name << '\n';
            return CallWrong;
        }
        if (required && !parser.isSet(option)) {
            err << action.name << ": --" << option << " fehlt\n";
            return CallWrong;
        }
    }
    // A maxOperands of -1 removes the upper bound; enter checks its operand count against the
    // matchday's games itself.
    if (operands.size() < action.minOperands ||
        (action.maxOperands >= 0 && operands.size() > action.maxOperands)) {
        err << "Erwartet: " << action.name << (*action.operands ? " " : "") << action.operands
            << '\n';
        return CallWrong;
    }
    // The files are read only after all call checks pass, so a wrong call never reads the data
    // folder's season.
    std::optional<RoundFiles> files = loadRound(parser, err);
    if (!files)
        return DataWrong;
    return action.run(*files, parser, operands, out, err);
}

} // namespace torvio::cli
