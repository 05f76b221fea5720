#pragma once

#include "charts/ChartPicture.h"

#include <QRectF>
#include <QSize>

class QPainter;

namespace torvio {

// Draws the chart, built afresh at the logical size, into target; its text
// in the font family given, else in the chart's own.
void paintChart(QPainter& painter, const QRectF& target, const ChartPicture& picture,
                const ChartColours& colours, const QSize& size,
                const QString& family = QString());

// The font family an SVG file names: one every viewer has or falls back from.
QString svgFontFamily();

// Writes the chart to a file whose extension names the type: .png (size in
// pixels), .svg (size as its view box, its text in svgFontFamily) or .pdf
// (one landscape A4 page). The file is written atomically; false with a
// German message on failure.
bool saveChart(const ChartPicture& picture, const ChartColours& colours, const QString& file,
               const QSize& size, QString* error);

} // namespace torvio
