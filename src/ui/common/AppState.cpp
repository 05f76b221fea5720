#include "ui/common/AppState.h"

#include "season/SeasonStore.h"

#include <QGuiApplication>
#include <QPalette>

namespace torvio {

ReadResult<Season> loadSharedSeason(AppState& state, const QString& fileName)
{
    ReadResult<Season> loaded = loadSeason(state.dataFolder, fileName);
    if (loaded)
        state.season = *loaded;
    return loaded;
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
