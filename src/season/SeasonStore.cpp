#include "season/SeasonStore.h"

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
    auto loaded = reader.readFile(path);
    if (!loaded)
        return reader.error();
    loaded->seasonFileName = fileName;
    return std::move(*loaded);
}

WriteResult saveSeason(const DataFolder& folder, const Season& season)
{
    const QString path = folder.pathForWriting(season.seasonFileName);
    if (path.isEmpty())
        return WriteError{season.seasonFileName, QStringLiteral("Ungültiger Dateiname")};
    SeasonFileWriter writer;
    if (!writer.writeFile(season, path))
        return WriteError{season.seasonFileName, writer.errorString()};
    return {};
}

} // namespace torvio
