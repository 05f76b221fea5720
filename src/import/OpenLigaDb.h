#pragma once

#include "import/FootballTxt.h"
#include "netupdate/DownloadRules.h"
#include "season/Outcome.h"

#include <QByteArray>
#include <QString>

namespace torvio {

// The most matches an answer may hold (22 clubs play 462 games; this leaves
// room for any league). The largest answer is kMaxAnswerBytes.
inline constexpr qsizetype kMaxAnswerGames = 2000;

// Reads OpenLigaDB's answer to getmatchdata/bl1/YYYY: a JSON array of
// matches. Per match the matchday (group.groupOrderID), the local kick-off
// (matchDateTime), the clubs (team1/team2.teamName), whether it is finished
// and its results; newer answers spell the keys in camel case, older ones
// with a capital first letter, and both are read. A finished match with a
// final score is a game played; any other is a fixture. An answer for
// another league or season, or one that is not such an array, is an error
// and yields nothing. The games get their place in the array (1-based) as
// their line, so a report names the match.
ReadResult<SourceSeason> readOpenLigaDb(const QByteArray& bytes, int startYear,
                                        const QString& fileName);

// The spelling of the keys an answer uses.
enum class JsonKeys { CamelCase, Capitalised };

// Writes the games as such an answer (league bl1, kick-off at 15:30, the
// final score as result type 2 after a half-time entry); reading it gives
// the same games again. Used to check the reader and to serve tests.
QByteArray writeOpenLigaDb(const SourceSeason& season, JsonKeys keys = JsonKeys::CamelCase);

} // namespace torvio
