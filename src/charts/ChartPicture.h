#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <functional>

class QChart;

namespace torvio {

// The colours of a chart, chosen for the background it is drawn on: the
// text and grid in black or white, whichever reads there, and four series
// colours that stand apart from each other and from the background.
struct ChartColours
{
    QColor background;
    QColor text;
    QColor grid;
    std::array<QColor, 4> series;
    QColor championBand; // with the alpha that makes it stand out
    QColor relegationBand;

    // How far a band as it is seen lies from the background at least (in
    // steps of 0 … 255, weighted by brightness), on a light and a dark one.
    static constexpr double kLightBandContrast = 28;
    static constexpr double kDarkBandContrast = 80;

    static ChartColours on(const QColor& background);
};

// Everything a chart window, the printer and the chart files need of one
// chart: its title (the season and the club), the steps the marker walks
// (matchdays or seasons) with their x values and their line of text, and a
// function that builds the chart afresh in the colours given.
struct ChartPicture
{
    QString title;
    QString fileName; // what "Grafik speichern …" proposes, without extension
    int steps = 0;
    int firstStep = -1; // where the marker starts: the last step when negative
    std::function<double(int step)> stepX;
    std::function<QString(int step)> describe;
    std::function<QChart*(const ChartColours& colours)> build;

    bool isEmpty() const { return !build; }
};

// A season label as a file name takes it: "2012-13" for "2012.13", whose
// point would read as the start of an extension.
inline QString fileSeason(const QString& label)
{
    return QString(label).replace(QLatin1Char('.'), QLatin1Char('-'));
}

} // namespace torvio
