#pragma once

#include "season/Outcome.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace torvio {

// One game of a season in the open Football.TXT format, as the file states
// it: club names as spelled there, not yet matched to short names.
struct SourceGame
{
    int line = 0; // 1-based line in the file
    int matchday = 0;
    QDate date;
    QString home;
    QString away;
    bool played = false; // false: a fixture without a score yet
    int homeGoals = 0;
    int awayGoals = 0;

    bool operator==(const SourceGame&) const = default;
};

struct SourceSeason
{
    QString fileName;
    QString origin;          // the source on the net ("OpenLigaDB"); empty for a file
    int startYear = 0;       // from the title line "= … 2018/19"
    QList<SourceGame> games; // in file order

    bool operator==(const SourceSeason&) const = default;
};

// Reads a season in Football.TXT (UTF-8). Both layouts are understood:
//
//   » Matchday 1                       Matchday 1
//     Fri Aug/24 2018                  [Fri Sep/18]
//       20.30  Home  v Away  3-1 (1-0)   20.30  Home   8-0 (3-0)  Away
//       15.30  Home  v Away              15.30  Home   -  Away    (not yet played)
//
// A date without a year belongs to the start year from July to December and
// to the next year from January to June; the weekday must match the date.
// Any line that is neither blank, a comment, a title, a matchday, a date nor
// a game is an error naming its line.
ReadResult<SourceSeason> readFootballTxt(const QByteArray& bytes, const QString& fileName);
ReadResult<SourceSeason> readFootballTxtFile(const QString& path);

// Writes the games back in the first layout; reading the text gives the same
// games again (used to check the reader).
QByteArray writeFootballTxt(const SourceSeason& season);

} // namespace torvio
