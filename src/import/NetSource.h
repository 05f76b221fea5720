#pragma once

#include "import/FootballTxt.h"
#include "season/Outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace torvio {

// The public sources the results of a running season come from.
enum class NetSource { OpenLigaDb, OpenFootball };

struct NetSourceInfo
{
    NetSource source;
    const char* name;       // "OpenLigaDB", as the window and the status line write it
    const char* option;     // "openligadb", as the command line writes it
    const char* defaultBase; // the base address without a trailing slash
};

const QList<NetSourceInfo>& netSources();
const NetSourceInfo& netSourceInfo(NetSource source);
// The source the command line names, or null.
const NetSourceInfo* netSourceByOption(const QString& option);

// The address of a season at a source under base (a web address or a
// file:// folder): {base}/getmatchdata/bl1/2024 or {base}/2024-25/1-bundesliga.txt.
QUrl seasonUrl(NetSource source, const QString& base, int startYear);

// Reads a source's answer for the season starting in startYear; the
// answer must be that season's and nothing else.
ReadResult<SourceSeason> readNetAnswer(NetSource source, const QByteArray& bytes, int startYear,
                                       const QString& fileName);

} // namespace torvio
