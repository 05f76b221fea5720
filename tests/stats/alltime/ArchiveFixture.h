#pragma once

#include "season/TeamRegister.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/Catalogue.h"
#include "text/Windows1252.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <utility>

// A small made-up archive: seasons of four clubs written as season files
// into a folder of their own.
struct FixtureSeason
{
    int year = 1990;
    int pointsPerWin = 2;
    int relegated = 1;
    // "SHORT","Long name",deduction,"MARKER" of the four clubs
    QStringList teams = {
        QStringLiteral("\"AAA\",\"Alpha\",0,\"\""), QStringLiteral("\"BBB\",\"Beta\",0,\"\""),
        QStringLiteral("\"CCC\",\"Gamma\",0,\"\""), QStringLiteral("\"DDD\",\"Delta\",0,\"\"")};
    QStringList dates = {QStringLiteral("01.08.1990"), QStringLiteral("08.08.1990"),
                         QStringLiteral("15.08.1990"), QStringLiteral("22.08.1990"),
                         QStringLiteral("29.08.1990"), QStringLiteral("05.09.1990")};
    // Result texts by (home, away); every other game has no result.
    std::map<std::pair<int, int>, QString> results;

    // Matchdays 1 to 3: 1-2 3-4, 3-1 2-4, 1-4 2-3; 4 to 6 mirror them.
    QByteArray bytes() const
    {
        QStringList lines{QStringLiteral(" 4 "), QStringLiteral(" %1 ").arg(pointsPerWin),
                          QStringLiteral(" %1 ").arg(relegated), QString()};
        lines << teams << dates;
        for (int slot : {1, 2, 3, 4, 3, 1, 2, 4, 1, 4, 2, 3})
            lines << QStringLiteral(" %1 ").arg(slot);
        for (int h = 1; h <= 4; ++h) {
            for (int a = 1; a <= 4; ++a) {
                const auto found = results.find({h, a});
                lines << (found == results.end() ? QString() : found->second);
            }
        }
        return torvio::encodeWindows1252(lines.join(QStringLiteral("\r\n")) +
                                         QStringLiteral("\r\n"));
    }
};

// Every game of the season 1:0 for the home club, except those given.
inline FixtureSeason allHomeWins(int year)
{
    FixtureSeason s;
    s.year = year;
    for (int h = 1; h <= 4; ++h)
        for (int a = 1; a <= 4; ++a)
            if (h != a)
                s.results[{h, a}] = QStringLiteral("1:0");
    return s;
}

struct FixtureArchive
{
    QTemporaryDir dir;

    void add(const FixtureSeason& season)
    {
        QFile file(
            dir.filePath(QStringLiteral("LIGA") + torvio::seasonLabelForStartYear(season.year)));
        file.open(QIODevice::WriteOnly);
        file.write(season.bytes());
    }
    void addRegister(const QStringList& lines)
    {
        QFile file(dir.filePath(QStringLiteral("alleteams.dat")));
        file.open(QIODevice::WriteOnly);
        file.write(
            torvio::encodeWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    torvio::DataFolder folder() const { return torvio::DataFolder(dir.path()); }
};

namespace torvio::alltime {

inline const DataFolder kShipped(QStringLiteral(TORVIO_DATA "/Daten"));

// Runs the catalogue's kind at this position over the archive in folder.
inline Evaluation evaluate(int position, const DataFolder& folder, int lastYear,
                           const ChosenTeams& chosen = {})
{
    EvaluationInput input;
    input.folder = folder;
    input.lastYear = lastYear;
    input.teams = readRegisterFile(folder.find(QStringLiteral("alleteams.dat"))).valueOr({});
    input.chosen = chosen;
    return runKind(*kindAt(position), input);
}

// The texts of the shown lines.
inline QStringList texts(const Evaluation& e)
{
    QStringList lines;
    for (const EvaluationLine& line : e.lines)
        lines << line.text;
    return lines;
}

} // namespace torvio::alltime
