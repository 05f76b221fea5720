#include "ui/common/AppState.h"

#include "season/SeasonStore.h"

#include <QGuiApplication>
#include <QPalette>

namespace torvio {

bool AppState::loadSeason(const QString& fileName, ReadError* error)
{
    auto loaded = torvio::loadSeason(dataFolder, fileName);
    if (!loaded) {
        if (error)
            *error = loaded.error();
        return false;
    }
    season = std::move(*loaded);
    return true;
}

bool AppState::saveSeason(QString* error) const
{
    const WriteResult written = torvio::saveSeason(dataFolder, season);
    if (!written && error)
        *error = written.error().message;
    return written.ok();
}

QColor colourFromNumber(int number)
{
    // The settings window stores the system's window background and button
    // face as references, so that they follow the desktop's colours.
    if (number == kSystemWindowColour)
        return QGuiApplication::palette().color(QPalette::Window);
    if (number == kSystemButtonColour)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int numberFromColour(const QColor& colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

} // namespace torvio
