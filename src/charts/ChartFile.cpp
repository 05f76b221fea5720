/*
 * Draws a ChartPicture with any painter and saves it as PNG, SVG or PDF. paintChart builds a fresh
 * chart in a temporary scene and, when a family is given, sets that one font family. It then sizes
 * and fits the chart and renders the scene into the target. saveChart picks the format by
 * extension and writes through QSaveFile, so an existing file is replaced only when commit
 * succeeds.
 */
#include "charts/ChartFile.h"

#include "charts/ChartParts.h"

#include <QAbstractAxis>
#include <QBuffer>
#include <QChart>
#include <QLegend>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <memory>

namespace torvio {

namespace {

QFont inFamily(QFont font, const QString& family)
{
    font.setFamilies({family});
    return font;
}

} // namespace

QString svgFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

void paintChart(QPainter& painter, const QRectF& target, const ChartPicture& picture,
                const ChartColours& colours, const QSize& size, const QString& family)
{
    QGraphicsScene scene;
    QChart* chart = picture.build(colours);
    // The scene lives only in this function, so the chart is deleted with it once drawn.
    scene.addItem(chart); // the scene owns the chart
    if (!family.isEmpty()) {
        chart->setTitleFont(inFamily(chart->titleFont(), family));
        chart->legend()->setFont(inFamily(chart->legend()->font(), family));
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsFont(inFamily(axis->labelsFont(), family));
            axis->setTitleFont(inFamily(axis->titleFont(), family));
        }
    }
    // The chart is fitted once after resizing and again after its geometry is pinned at the
    // origin, so fonts, title breaks and tick steps are measured at the final geometry.
    chart->resize(size);
    chartparts::fitChart(*chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chartparts::fitChart(*chart);
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    painter.setRenderHint(QPainter::Antialiasing);
    // KeepAspectRatio leaves an uneven target with margins rather than stretching the chart.
    scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
}

bool saveChart(const ChartPicture& picture, const ChartColours& colours, const QString& file,
               const QSize& size, QString* error)
{
    // Lower-cased, so "Chart.PNG" counts as PNG.
    const QString suffix = QFileInfo(file).suffix().toLower();
    QSaveFile out(file);
    auto failed = [&] {
        if (error)
            *error = QStringLiteral("Die Grafik ließ sich nicht speichern: ") + file;
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return failed();
    const QRectF whole(QPointF(0, 0), size);
    if (suffix == QLatin1String("png")) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Filled first so anything the chart leaves transparent shows the background colour.
        image.fill(colours.background);
        QPainter painter(&image);
        paintChart(painter, whole, picture, colours, size);
        painter.end();
        if (!image.save(&out, "PNG"))
            return failed();
    } else if (suffix == QLatin1String("svg")) {
        QBuffer drawn;
        // Drawn into a memory buffer first so the font family can be rewritten before the bytes
        // reach the file.
        drawn.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&drawn);
        svg.setSize(size);
        svg.setViewBox(whole);
        svg.setTitle(picture.title);
        QPainter painter;
        if (!painter.begin(&svg))
            return failed();
        paintChart(painter, whole, picture, colours, size, svgFontFamily());
        painter.end();
        // A viewer without the family takes the sans-serif one it has.
        QByteArray bytes = drawn.data();
        const QByteArray family = "font-family=\"" + svgFontFamily().toUtf8() + '"';
        // For example, font-family="DejaVu Sans" becomes font-family="DejaVu Sans, sans-serif".
        bytes.replace(family, "font-family=\"" + svgFontFamily().toUtf8() + ", sans-serif\"");
        if (out.write(bytes) != bytes.size())
            return failed();
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&out);
        pdf.setTitle(picture.title);
        pdf.setCreator(QStringLiteral("Torvio"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf))
            return failed();
        // The chart takes the page's shape at the width asked for.
        const QRectF page(painter.viewport());
        paintChart(painter, page, picture, colours,
                   QSize(size.width(), int(size.width() * page.height() / page.width())));
        painter.end();
    } else {
        // An unknown extension cancels the save, so no file is created or replaced.
        out.cancelWriting();
        if (error)
            *error = QStringLiteral("Unbekanntes Grafikformat: ") + file;
        return false;
    }
    // A failing commit also reports the German message and returns false.
    return out.commit() || failed();
}

} // namespace torvio
