#include "charts/ChartPicture.h"

#include "ui/common/Contrast.h"

#include <cmath>

namespace torvio {

ChartColours ChartColours::on(const QColor& background)
{
    ChartColours c;
    c.background = background;
    c.text = textColourOn(background);
    const bool dark = c.text == QColor(Qt::white);
    c.grid = dark ? QColor(110, 110, 110) : QColor(200, 200, 200);
    // Blue, vermilion, bluish green, reddish purple, then yellow-orange and
    // sky blue: apart for most colour visions; deep on light backgrounds,
    // light on dark ones. A colour too near the background is skipped.
    const QColor deep[] = {{0, 90, 200},   {213, 70, 0},  {0, 140, 100},
                           {170, 50, 140}, {190, 130, 0}, {40, 140, 210}};
    const QColor light[] = {{110, 170, 255}, {255, 130, 90}, {80, 215, 160},
                            {235, 150, 220}, {240, 200, 60}, {150, 220, 255}};
    const QColor* candidates = dark ? light : deep;
    const QColor back = background.toRgb();
    size_t chosen = 0;
    for (int i = 0; i < 6 && chosen < c.series.size(); ++i) {
        const QColor& k = candidates[i];
        const double dr = k.red() - back.red(), dg = k.green() - back.green(),
                     db = k.blue() - back.blue();
        if (std::sqrt(0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db) >= 60)
            c.series[chosen++] = k;
    }
    for (; chosen < c.series.size(); ++chosen)
        c.series[chosen] = candidates[chosen];
    c.championBand = dark ? QColor(255, 215, 0, 70) : QColor(255, 200, 0, 80);
    c.relegationBand = dark ? QColor(255, 80, 80, 70) : QColor(230, 0, 0, 45);
    return c;
}

} // namespace torvio
