#pragma once

#include "charts/ChartPicture.h"

#include <QSizeF>
#include <QString>

#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QLineSeries;
class QValueAxis;

namespace torvio {

// The pieces every chart of the program is made of, in its colours.
namespace chartparts {

// An empty chart with the title, the background and the legend below.
QChart* newChart(const QString& title, const ChartColours& colours);

// A value axis with a German title, whole-number ticks every interval from
// anchor, in the chart's text and grid colours, added to the chart.
QValueAxis* valueAxis(QChart& chart, const ChartColours& colours, const QString& title,
                      Qt::Alignment side, double min, double max, double anchor, double interval);
// Gives an axis the chart's text and grid colours.
void colourAxis(QAbstractAxis& axis, const ChartColours& colours);

// Adds the series to the chart on the two axes.
void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y);

// Keeps the series out of the legend, at every size.
void hideFromLegend(QChart& chart, QAbstractSeries* series);

// A band between two y values over the x range, not in the legend.
void addBand(QChart& chart, QAbstractAxis* x, QAbstractAxis* y, double x0, double x1, double y0,
             double y1, const QColor& colour);

// A line in a colour with visible points; a wider pen for the line that
// stands out.
QLineSeries* line(const QString& name, const QColor& colour, bool wide = false);

// Widens the steps between the labels of every value axis (by 2, 5, 10 …
// times the step it was made with) until no label is cut at the chart's
// present size, and lays the chart out at once.
void fitTicks(QChart& chart);

// The height of the chart's text in pixels at a size of the chart: in
// proportion to it, so that a chart drawn larger (a file of more pixels, a
// printed page) is the same picture, and never less than reads on a screen.
double textPixels(const QSizeF& size);

// Lays the chart out for its present size: its text at textPixels, the
// title whole (on a second line where one is too narrow for it), then the
// label steps (fitTicks). Whatever draws a chart calls this once it has its
// size, and again after each change of size.
void fitChart(QChart& chart);

// A number with a decimal comma and the digits given.
QString decimal(double value, int digits);

} // namespace chartparts
} // namespace torvio
