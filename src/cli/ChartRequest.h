#pragma once

#include <QSize>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace torvio::cli {

class Arguments;

// What `torvio-cli chart` draws.
enum class ChartKind
{
    Placements,       // the position curves of up to four clubs of a season
    GoalsPerMatchday, // the goals of every matchday of a season
    ClubHistory,      // one club's final places and points over all seasons
    GoalsPerGame,     // the league's goals per game over all seasons
};

struct ChartRequest
{
    ChartKind kind = ChartKind::Placements;
    QString dataDir;
    QString seasonFile; // "-" for the kinds over all seasons
    QStringList teams;  // short names
    QString outFile;
    QSize size{1200, 700};
};

// The words KIND takes, in the order the help lists them.
QStringList chartKindNames();

// The chart a parsed command line asks for; nullopt (with a German message
// on err) when it is wrong: an unknown kind, a season for a kind over all
// seasons or none for one of a season, too many clubs, a file type other
// than .png, .svg or .pdf, a size that is not WxH.
std::optional<ChartRequest> chartRequest(const Arguments& arguments, QTextStream& err);

// The arguments that hand a request to the chart program.
QStringList chartArguments(const ChartRequest& request);

} // namespace torvio::cli
