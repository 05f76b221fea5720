#pragma once

#include <QImage>
#include <QTableWidget>

namespace torvio {

// The first dot ("●") of the grid's visible cells that does not stand whole
// in its cell (no ink in the middle, or ink on the cell's edge, where a cut
// glyph ends), described for a failure message; empty when every dot is
// whole, and "no dot" when none is in view.
inline QString cutDot(QTableWidget& grid)
{
    const QImage image = grid.viewport()->grab().toImage();
    bool seen = false;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            if (!item || item->text() != QStringLiteral("\u25CF"))
                continue;
            const QRect cell = grid.visualItemRect(item).adjusted(0, 0, -1, -1); // inside the grid lines
            if (!image.rect().contains(cell))
                continue;
            seen = true;
            const QColor ink = item->foreground().color();
            auto inked = [&](int x, int y) {
                const QColor p = image.pixelColor(x, y);
                return std::abs(p.red() - ink.red()) + std::abs(p.green() - ink.green()) +
                           std::abs(p.blue() - ink.blue()) < 60;
            };
            const QString where = QStringLiteral("row %1, column %2, cell %3x%4").arg(r).arg(c)
                                      .arg(cell.width()).arg(cell.height());
            if (!inked(cell.center().x(), cell.center().y()))
                return where + QStringLiteral(": no dot in the middle");
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (inked(x, cell.top()) || inked(x, cell.bottom()))
                    return where + QStringLiteral(": cut at the top or bottom");
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (inked(cell.left(), y) || inked(cell.right(), y))
                    return where + QStringLiteral(": cut at the side");
        }
    }
    return seen ? QString() : QStringLiteral("no dot");
}

} // namespace torvio
