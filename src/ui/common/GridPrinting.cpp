/*
 * Draws a QTableWidget onto printer pages as a scaled image of its cells. printGrid sets
 * landscape, full-page output and derives one scale from the printed columns' total width against
 * the space between the margins. It then walks the rows page by page, drawing the title and date
 * on each page. For each cell, paperFont shrinks the cell's font until its text fits the cell by
 * the printer's metrics.
 */
#include "ui/common/GridPrinting.h"

#include "season/Clock.h"

#include <QDate>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTableWidget>

#include <algorithm>

namespace torvio {

namespace {

// The cell's font on paper: as large against its cell as on the screen,
// and smaller where the printer's font would still not hold the text whole
// (a cut date or name reads as another one).
QFont paperFont(const QFont& screenFont, double scale, const QString& text, double width,
                QPaintDevice* printer)
{
    QFont font = screenFont;
    // Starts from the screen font's pixel size times the grid scale, and at least 1 so the loop
    // always has a valid size.
    int pixels = std::max(1, int(QFontInfo(screenFont).pixelSize() * scale));
    font.setPixelSize(pixels);
    for (;;) {
        const double needed = QFontMetricsF(font, printer).horizontalAdvance(text);
        if (needed <= width || pixels <= 1)
            return font;
        // Steps down by the ratio of width to needed advance, and by at least one pixel so the
        // loop ends. For example, 20 px needing 120 for a width of 100 gives 16 px, which is
        // measured again because metrics do not scale exactly.
        pixels = std::max(1, std::min(pixels - 1, int(pixels * width / needed)));
        font.setPixelSize(pixels);
    }
}

} // namespace

int printGrid(const QTableWidget& grid, QPrinter& printer, const GridPrintLayout& layout)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    // Full-page mode makes the whole paper the coordinate space, so the layout's margins are
    // applied by hand below.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    auto mmX = [dpiX](double mm) { return mm * dpiX / 25.4; };
    auto mmY = [dpiY](double mm) { return mm * dpiY / 25.4; };
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);

    // A many of zero, below zero or not below the column count prints every column.
    const int columns = layout.many > 0 && layout.many < grid.columnCount() ? layout.many : grid.columnCount();
    int gridWidth = 0;
    for (int c = 0; c < columns; ++c)
        gridWidth += grid.columnWidth(c);
    const double left = mmX(layout.leftMm);
    const double right = paper.width() - mmX(layout.rightMm);
    // The grid never starts above 20 mm, whatever topMm says, so it stays clear of the title at 10
    // mm and the date at 16 mm.
    const double top = std::max(mmY(layout.topMm), mmY(20)); // below the title and date lines
    const double bottom = paper.height() - mmY(layout.bottomMm);
    // One factor serves both directions, so row heights scale with the widths; with no width it
    // stays 1. For example, columns 800 px wide on 10 000 device pixels between margins give 12.5.
    const double scale = gridWidth > 0 ? (right - left) / gridWidth : 1.0;
    const QString date = layout.date.isEmpty() ? clock::today().toString(QStringLiteral("dd.MM.yyyy"))
                                               : layout.date;
    const QFont pageFont = painter.font();

    int row = 0;
    int pages = 0;
    bool firstPage = true;
    // firstPage forces one page even for a grid without rows, so the title and date still print
    // and the count is at least 1.
    while (firstPage || row < grid.rowCount()) {
        if (!firstPage)
            printer.newPage();
        firstPage = false;
        ++pages;
        painter.setFont(pageFont);
        painter.setPen(Qt::black);
        if (!layout.title.isEmpty())
            painter.drawText(QPointF(left, mmY(10)), layout.title);
        painter.drawText(QPointF(left, mmY(16)), date);
        double y = top;
        do {
            if (row >= grid.rowCount())
                break;
            const double h = grid.rowHeight(row) * scale;
            // A row taller than the space left breaks to a new page. It still prints when it is
            // first on its page (y equals top), else the loop would never advance.
            if (y + h > bottom && y > top)
                break;
            double x = left;
            for (int c = 0; c < columns; ++c) {
                const double w = grid.columnWidth(c) * scale;
                const QRectF cell(x, y, w, h);
                const QTableWidgetItem* item = grid.item(row, c);
                if (item && item->background().style() != Qt::NoBrush)
                    painter.fillRect(cell, item->background());
                painter.setPen(QColor(128, 128, 128));
                painter.drawRect(cell);
                if (item && !item->text().isEmpty()) {
                    // The text keeps 4 % of the cell width clear on each side.
                    const QRectF inner = cell.adjusted(w * 0.04, 0, -w * 0.04, 0);
                    painter.setFont(paperFont(item->font(), scale, item->text(), inner.width(), &printer));
                    painter.setPen(item->foreground().style() != Qt::NoBrush ? item->foreground().color() : QColor(Qt::black));
                    // An alignment of 0 means the item set none; the text then sits left and
                    // vertically centred.
                    const int alignment = item->textAlignment() ? item->textAlignment() : int(Qt::AlignLeft | Qt::AlignVCenter);
                    painter.drawText(inner, alignment, item->text());
                }
                x += w;
            }
            y += h;
            ++row;
        } while (true);
    }
    painter.end();
    return pages;
}

} // namespace torvio
