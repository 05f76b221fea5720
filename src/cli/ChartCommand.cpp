/*
 * Parses the chart command and hands the drawing to a separate program. chartRequest checks the
 * arguments in a fixed order (kind, season file or dash, number of clubs, output suffix, size) and
 * prints the first fault it finds. chartArguments turns a valid request back into options, which
 * torvio-chart parses with the same command. chartCommand runs that program with them and passes
 * on its output and exit status.
 */
#include "cli/ChartRequest.h"
#include "cli/Command.h"
#include "cli/Commands.h"
#include "cli/LibProgram.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace torvio::cli {

namespace {

// A kind's command-line name, the kind it selects, and whether it covers all seasons and so takes
// - in place of SEASONFILE.
struct KindName
{
    const char* name;
    ChartKind kind;
    bool allSeasons;
};

// The order must follow ChartKind's values, since chartArguments finds a kind's name by int(kind).
constexpr KindName kKinds[] = {
    {"placements", ChartKind::Placements, false},
    {"goals-per-matchday", ChartKind::GoalsPerMatchday, false},
    {"club-history", ChartKind::ClubHistory, true},
    {"goals-per-game", ChartKind::GoalsPerGame, true},
};

// The most clubs a placements chart takes through --team.
constexpr int kMaxClubs = 4;

} // namespace

QStringList chartKindNames()
{
    QStringList names;
    for (const KindName& k : kKinds)
        names << QLatin1String(k.name);
    return names;
}

std::optional<ChartRequest> chartRequest(const Arguments& arguments, QTextStream& err)
{
    ChartRequest request;
    request.dataDir = arguments.value("data");
    request.seasonFile = arguments.positional().value(0);
    const QString kindName = arguments.positional().value(1);
    const KindName* kind = nullptr;
    // Names are distinct, so at most one entry matches.
    for (const KindName& k : kKinds) {
        if (kindName == QLatin1String(k.name))
            kind = &k;
    }
    if (!kind) {
        err << "KIND: " << chartKindNames().join(QStringLiteral(", ")) << " erwartet\n";
        return std::nullopt;
    }
    request.kind = kind->kind;
    const bool dash = request.seasonFile == QLatin1String("-");
    // All-season kinds require the dash, and season kinds reject it.
    if (kind->allSeasons && !dash) {
        err << kindName << " gilt für alle Spielzeiten: statt SEASONFILE steht -\n";
        return std::nullopt;
    }
    if (!kind->allSeasons && dash) {
        err << kindName << " braucht eine Saisondatei\n";
        return std::nullopt;
    }
    request.teams = arguments.values("team");
    if (request.kind == ChartKind::Placements && request.teams.size() > kMaxClubs) {
        err << "--team: höchstens " << kMaxClubs << " Vereine\n";
        return std::nullopt;
    }
    if (request.kind == ChartKind::ClubHistory && request.teams.size() != 1) {
        err << "club-history braucht genau einen Verein: --team SHORT\n";
        return std::nullopt;
    }
    request.outFile = arguments.value("out");
    // The suffix is compared in lower case, so a name ending in .PNG is accepted too.
    const QString suffix = QFileInfo(request.outFile).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") &&
        suffix != QLatin1String("pdf")) {
        err << "--out: Dateiendung .png, .svg oder .pdf erwartet\n";
        return std::nullopt;
    }
    if (arguments.isSet("size")) {
        // Two to five digits on each side; a string that does not match gives 0 × 0, which the
        // range check rejects. For example, 800x600 passes, while 150x150 fails for being narrower
        // than 200.
        static const QRegularExpression wxh(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
        const auto match = wxh.match(arguments.value("size"));
        const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (w < 200 || h < 150 || w > 10000 || h > 10000) {
            err << "--size: BREITExHÖHE in Pixeln erwartet, von 200x150 bis 10000x10000\n";
            return std::nullopt;
        }
        // Without --size, the request keeps the size ChartRequest starts with.
        request.size = QSize(w, h);
    }
    return request;
}

QStringList chartArguments(const ChartRequest& request)
{
    // The season file or dash comes first and the kind's name second, the order chartRequest reads
    // them in.
    QStringList args{QStringLiteral("--data"), request.dataDir, request.seasonFile,
                     chartKindNames().at(int(request.kind))};
    for (const QString& team : request.teams)
        args << QStringLiteral("--team") << team;
    // The size is always passed, so the drawing program gets the same size whether or not --size
    // was given.
    args << QStringLiteral("--out") << request.outFile << QStringLiteral("--size")
         << QStringLiteral("%1x%2").arg(request.size.width()).arg(request.size.height());
    return args;
}

// The drawing needs the graphics libraries, which the command-line tool
// never loads: a program of its own draws, offscreen, and this command
// passes on what it prints and its exit status.
int chartCommand(const Arguments& arguments, QTextStream& out, QTextStream& err)
{
    const auto request = chartRequest(arguments, err);
    if (!request)
        return CallWrong;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform is also set in the child's environment, so it starts offscreen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const LibProgramRun run =
        runLibProgram(QStringLiteral("torvio-chart"), chartArguments(*request), environment);
    // A missing drawing program counts as DataWrong, like any failed run.
    if (run.outcome == LibProgramRun::Missing) {
        err << run.program << ": das Zeichenprogramm fehlt\n";
        return DataWrong;
    }
    // The child's output is relayed even when it failed, so its own messages reach the user first.
    out << QString::fromUtf8(run.out);
    err << QString::fromUtf8(run.err);
    if (run.outcome != LibProgramRun::Finished) {
        err << run.program << ": " << run.error << '\n';
        return DataWrong;
    }
    // The child's exit status is returned as it is, so its CallWrong or DataWrong reaches the
    // caller unchanged.
    return run.exitCode;
}

} // namespace torvio::cli
