// torvio-chart: draws one chart of `torvio-cli chart` offscreen into a file.
// The command-line tool runs it with the arguments of its chart command, so
// that the tool itself never loads the graphics libraries.
#include "charts/ChartFile.h"
#include "charts/Pictures.h"
#include "cli/ChartRequest.h"
#include "cli/Command.h"
#include "cli/SeasonArgument.h"
#include "season/Clock.h"
#include "season/DataFolder.h"
#include "season/TeamRegister.h"
#include "stats/alltime/Archive.h"
#include "stats/season/SeasonStatTexts.h"

#include <QApplication>
#include <QDate>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace torvio;
using cli::ChartKind;

namespace {

// The picture the request asks for; nullopt with the message printed and
// the exit status set when the data does not allow it.
std::optional<ChartPicture> picture(const cli::ChartRequest& request, QTextStream& err, int* status)
{
    *status = cli::DataWrong;
    // The two season charts read one season file and need at least one played matchday; the other
    // kinds read the whole data folder instead.
    if (request.kind == ChartKind::Placements || request.kind == ChartKind::GoalsPerMatchday) {
        const auto season = cli::loadArgument(request.dataDir, request.seasonFile, err);
        if (!season)
            return std::nullopt;
        // A season without results is a fault of the data, so the status stays DataWrong.
        if (season->lastPlayedMatchday() == 0) {
            err << SeasonStatTexts::noResults << '\n';
            return std::nullopt;
        }
        if (request.kind == ChartKind::GoalsPerMatchday)
            return matchdayGoalsPicture(matchdayGoalsChart(*season));
        std::vector<int> teams;
        for (const QString& team : request.teams) {
            // Index 0 means the short name is not in this season; a known club named again is
            // skipped, while an unknown one is pushed and then rejected with CallWrong.
            const int index = season->teamIndexByShortName(team);
            if (index > 0 && std::find(teams.begin(), teams.end(), index) != teams.end())
                continue; // a club named twice has one curve
            teams.push_back(index);
            if (teams.back() == 0) {
                err << "--team: " << team << " spielt nicht in der Saison " << season->seasonLabel()
                    << '\n';
                *status = cli::CallWrong;
                return std::nullopt;
            }
        }
        // Without any --team the season's favourite is drawn; with no favourite either, the call
        // is rejected.
        if (teams.empty() && season->favouriteIndex() > 0)
            teams.push_back(season->favouriteIndex());
        if (teams.empty()) {
            err << "--team fehlt: die Saison hat keine Lieblingsmannschaft\n";
            *status = cli::CallWrong;
            return std::nullopt;
        }
        return positionPicture(positionCurves(*season, teams));
    }
    const DataFolder folder(request.dataDir);
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        *status = cli::CallWrong;
        return std::nullopt;
    }
    // The last season counted follows from today's date, the same way the alltime command sets its
    // default.
    const int lastYear = alltime::lastSeasonYear(clock::today(), true);
    if (request.kind == ChartKind::GoalsPerGame) {
        const alltime::LeagueGoals league = alltime::leagueGoals(folder, lastYear);
        // The messages go to err, but the chart is still made from what was read.
        for (const QString& message : league.messages)
            err << message << '\n';
        return leagueGoalsPicture(league);
    }
    const auto teams = readRegisterFile(folder.find(DataFolder::registerFileName()));
    if (!teams) {
        err << teams.error().toString() << '\n';
        return std::nullopt;
    }
    // chartRequest lets club-history through only with exactly one --team, and this is the only
    // kind left here, so first() has a value.
    const QString shortName = request.teams.first();
    // Only a short name found in the register draws a chart; its long name, trimmed, names the
    // club in it.
    for (const RegisterEntry& entry : *teams) {
        if (entry.shortName != shortName)
            continue;
        const alltime::ClubHistory history = alltime::clubHistory(folder, lastYear, shortName);
        for (const QString& message : history.messages)
            err << message << '\n';
        return clubHistoryPicture(history, entry.longName.trimmed());
    }
    err << "--team: " << shortName << " steht nicht in " << DataFolder::registerFileName() << '\n';
    *status = cli::CallWrong;
    return std::nullopt;
}

} // namespace

// The exit status follows the tool's own codes: CallWrong for bad arguments, DataWrong for
// unusable data or a file that cannot be written, Ok otherwise.
int main(int argc, char* argv[])
{
    // Charts are drawn into files only, never on a screen; what the tool
    // says is its own messages, not the library's notes.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only critical and fatal messages reach stderr; warnings and debug output are dropped.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
    // The platform variable is set before QApplication exists, because the platform plugin is
    // chosen when it is created.
    QApplication app(argc, argv);
    QTextStream err(stderr);
    // UTF-8 so the German messages keep their umlauts.
    err.setEncoding(QStringConverter::Utf8);
    // The chart command's own parser is reused, so this program accepts the same options as the
    // tool's chart command.
    const cli::Command* command = cli::findCommand(u"chart");
    cli::Arguments arguments;
    if (!command || !command->parse(app.arguments().mid(1), arguments, err))
        return cli::CallWrong;
    const auto request = cli::chartRequest(arguments, err);
    if (!request)
        return cli::CallWrong;
    int status = cli::Ok;
    const auto chosen = picture(*request, err, &status);
    if (!chosen)
        return status;
    QString error;
    // Files are always drawn on white, in the colours chosen for that background.
    if (!saveChart(*chosen, ChartColours::on(Qt::white), request->outFile, request->size, &error)) {
        err << error << '\n';
        return cli::DataWrong;
    }
    return cli::Ok;
}
