#include "ui/common/Contrast.h"

namespace torvio {

QColor textColourOn(const QColor& background)
{
    const QColor rgb = background.toRgb();
    // Perceived brightness (ITU-R BT.601 weights), 0 ... 255.
    const double brightness = 0.299 * rgb.red() + 0.587 * rgb.green() + 0.114 * rgb.blue();
    return brightness >= 140 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace torvio
