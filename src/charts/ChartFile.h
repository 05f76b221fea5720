#pragma once

#include "charts/ChartPicture.h"

#include <QRectF>
#include <QSize>

class QPainter;

namespace torvio {

// Draws the chart, built afresh at the logical size, into target.
void paintChart(QPainter& painter, const QRectF& target, const ChartPicture& picture,
                const ChartColours& colours, const QSize& size);

// Writes the chart to a file whose extension names the type: .png (size in
// pixels), .svg (size as its view box) or .pdf (one landscape A4 page).
// The file is written atomically; false with a German message on failure.
bool saveChart(const ChartPicture& picture, const ChartColours& colours, const QString& file,
               const QSize& size, QString* error);

} // namespace torvio
