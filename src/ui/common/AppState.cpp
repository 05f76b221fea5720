#include "ui/common/AppState.h"

#include "season/SeasonStore.h"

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
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int numberFromColour(const QColor& colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

} // namespace torvio
