/*
 * Reads and writes a season's notes file, whose name comes from DataFolder::notesFileName. Reading
 * asks the folder to find the file and returns its bytes or an error naming the file, while
 * writing first checks that the name can be written and then goes through writeDataFile.
 */
#include "season/SeasonNotes.h"

#include "season/Backups.h"
#include "season/DataFolder.h"
#include "season/TextFile.h"

namespace torvio {

ReadResult<QByteArray> readSeasonNotes(const DataFolder& folder, const QString& seasonLabel)
{
    const QString name = DataFolder::notesFileName(seasonLabel);
    const QString path = folder.find(name);
    if (path.isEmpty())
        return ReadError{name, 0, QStringLiteral("Datei nicht vorhanden")};
    return readWholeFile(path);
}

WriteResult writeSeasonNotes(const DataFolder& folder, const QString& seasonLabel,
                             const QByteArray& rtf)
{
    const QString name = DataFolder::notesFileName(seasonLabel);
    // An empty path means the name cannot be written, so it is refused before writeDataFile is
    // called.
    if (folder.pathForWriting(name).isEmpty())
        return WriteError{name, QStringLiteral("Die Datei %1 kann nicht geschrieben werden: "
                                               "ungültiger Dateiname")
                                    .arg(name)};
    return writeDataFile(folder, name, rtf);
}

} // namespace torvio
