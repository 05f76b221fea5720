#include "ui/common/AppState.h"

#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"

namespace torvio {

bool AppState::loadSeason(const QString& fileName, ReadError* error)
{
    const QString path = dataFolder.find(fileName);
    if (path.isEmpty()) {
        if (error)
            *error = ReadError{fileName, 0, QStringLiteral("Datei nicht gefunden")};
        return false;
    }
    SeasonFileReader reader;
    auto loaded = reader.readFile(path);
    if (!loaded) {
        if (error)
            *error = reader.error();
        return false;
    }
    loaded->seasonFileName = fileName;
    season = std::move(*loaded);
    return true;
}

bool AppState::saveSeason(QString* error) const
{
    const QString path = dataFolder.pathForWriting(season.seasonFileName);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Ungültiger Dateiname: %1").arg(season.seasonFileName);
        return false;
    }
    SeasonFileWriter writer;
    if (writer.writeFile(season, path))
        return true;
    if (error)
        *error = writer.errorString();
    return false;
}

QColor colourFromNumber(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int numberFromColour(const QColor& colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

} // namespace torvio
