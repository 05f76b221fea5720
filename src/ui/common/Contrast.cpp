/*
 * Converts the background to RGB, then lets isDarkColour choose between white and black text.
 */
#include "ui/common/Contrast.h"

#include "text/StyledText.h"

namespace torvio {

QColor textColourOn(const QColor& background)
{
    const QColor rgb = background.toRgb();
    return isDarkColour({rgb.red(), rgb.green(), rgb.blue()}) ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace torvio
