#pragma once

#include "season/Outcome.h"
#include "season/Season.h"

#include <QByteArray>
#include <QString>

namespace torvio {

// Writes a season in the season file format: Windows-1252, CR LF, numbers
// with one blank on each side, the first half of the pairings only.
class SeasonFileWriter
{
public:
    static QByteArray toBytes(const Season& season);

    // Writes through QSaveFile; on failure the old file stays whole and the
    // error names the file and the reason.
    static WriteResult writeFile(const Season& season, const QString& path);
};

} // namespace torvio
