#include "charts/ChartPicture.h"

#include "text/StyledText.h"

#include <cmath>

namespace torvio {

namespace {

// How far apart two colours look: the distance of their red, green and
// blue, weighted by how bright each appears.
double apart(const QColor& a, const QColor& b)
{
    const double dr = a.redF() - b.redF(), dg = a.greenF() - b.greenF(),
                 db = a.blueF() - b.blueF();
    return 255 * std::sqrt(0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db);
}

// A band in the colour, laid over the background thinly enough that the
// curves over it read, but thickly enough that it stands out (on the green
// the program opens with, too).
QColor band(const QColor& colour, const QColor& background, double contrast)
{
    const QColor back = background.toRgb();
    for (int alpha = 45; alpha < 200; alpha += 5) {
        const double a = alpha / 255.0;
        const QColor seen = QColor::fromRgbF(float(a * colour.redF() + (1 - a) * back.redF()),
                                             float(a * colour.greenF() + (1 - a) * back.greenF()),
                                             float(a * colour.blueF() + (1 - a) * back.blueF()));
        if (apart(seen, back) >= contrast) {
            QColor c = colour;
            c.setAlpha(alpha);
            return c;
        }
    }
    QColor c = colour;
    c.setAlpha(200);
    return c;
}

} // namespace

ChartColours ChartColours::on(const QColor& background)
{
    ChartColours c;
    c.background = background;
    const QColor rgb = background.toRgb();
    const bool dark = isDarkColour({rgb.red(), rgb.green(), rgb.blue()});
    c.text = dark ? QColor(Qt::white) : QColor(Qt::black);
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
    // A band on a dark colour needs more to be seen than one on paper.
    const double contrast = dark ? kDarkBandContrast : kLightBandContrast;
    c.championBand = band(dark ? QColor(255, 215, 0) : QColor(255, 200, 0), background, contrast);
    c.relegationBand = band(dark ? QColor(255, 80, 80) : QColor(230, 0, 0), background, contrast);
    return c;
}

} // namespace torvio
