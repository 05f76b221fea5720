/*
 * Loads and saves a season through the data folder. Loading reads the named file's bytes and
 * parses them with a Standard reader, and saving turns the season into bytes and writes them under
 * its seasonFileName.
 */
#include "season/SeasonStore.h"

#include "season/Backups.h"
#include "season/DataFolder.h"
#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"

namespace torvio {

ReadResult<Season> loadSeason(const DataFolder& folder, const QString& fileName)
{
    const ReadResult<NamedBytes> file = folder.read(fileName);
    if (!file)
        return file.error();
    SeasonFileReader reader;
    ReadResult<Season> loaded = reader.read(file->bytes, file->name);
    // The reader set the name to file->name; the season carries the requested fileName instead.
    if (loaded)
        loaded->seasonFileName = fileName;
    return loaded;
}

WriteResult saveSeason(const DataFolder& folder, const Season& season)
{
    return writeDataFile(folder, season.seasonFileName, SeasonFileWriter::toBytes(season));
}

} // namespace torvio
