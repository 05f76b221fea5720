#include "season/SeasonStore.h"

#include "season/Backups.h"
#include "season/DataFolder.h"
#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"

namespace torvio {

ReadResult<Season> loadSeason(const DataFolder& folder, const QString& fileName)
{
    const QString path = folder.find(fileName);
    if (path.isEmpty())
        return ReadError{fileName, 0, QStringLiteral("Datei nicht gefunden")};
    SeasonFileReader reader;
    ReadResult<Season> loaded = reader.readFile(path);
    if (loaded)
        loaded->seasonFileName = fileName;
    return loaded;
}

WriteResult saveSeason(const DataFolder& folder, const Season& season)
{
    return writeDataFile(folder, season.seasonFileName, SeasonFileWriter::toBytes(season));
}

} // namespace torvio
