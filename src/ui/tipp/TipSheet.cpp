/*
 * Turns a matchday of a season and the players of a tip round into a printable Tippzettel and
 * paints it. tipSheet takes the title, the matchday heading and each game's home and away names
 * from tipMatchday, and the players from the round. tipSheetOrientation picks the page direction
 * from the player count. paintTipSheet then draws the title, the heading, a row of player names
 * and one row per game with an empty box per player. Every length is given in millimetres and
 * turned into device pixels through the painter's logical DPI.
 */
#include "ui/tipp/TipSheet.h"

#include "export/TipExports.h"
#include "season/Season.h"
#include "tipp/TipMatchday.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace torvio {

TipSheet tipSheet(const Season& season, const TipRound& round, int matchday)
{
    // The view decides which games appear and in which order; the sheet copies only their club
    // names, not results or tips.
    const TipMatchday view = tipMatchday(season, round, matchday);
    TipSheet sheet;
    sheet.title = QStringLiteral("Tippzettel – Tipprunde %1").arg(season.seasonLabel());
    sheet.heading = tipMatchdayHeading(view);
    for (const TipMatchdayGame& game : view.games)
        sheet.games.emplace_back(game.homeName, game.awayName);
    sheet.players = round.players();
    return sheet;
}

QPageLayout::Orientation tipSheetOrientation(const TipSheet& sheet)
{
    // Up to kPortraitPlayers players the page is portrait; one more player switches it to
    // landscape.
    return sheet.players.size() <= kPortraitPlayers ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape;
}

void paintTipSheet(QPainter& painter, const QRectF& page, const TipSheet& sheet)
{
    // Without a paint device 96 DPI is assumed, so mm(25.4) is 96 pixels; at 300 DPI mm(10) comes
    // to about 118 pixels.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    auto mm = [dpi](double value) { return value * dpi / 25.4; };
    // Pen and font are changed below; the restore at the end gives the caller back the painter as
    // it came.
    painter.save();
    painter.setPen(QPen(Qt::black, mm(0.3)));

    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(16);
    painter.setFont(font);
    double y = page.top();
    const double titleHeight = QFontMetricsF(font, painter.device()).height();
    painter.drawText(QRectF(page.left(), y, page.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, sheet.title);
    y += titleHeight + mm(2);
    font.setPointSizeF(12);
    painter.setFont(font);
    const double headingHeight = QFontMetricsF(font, painter.device()).height();
    painter.drawText(QRectF(page.left(), y, page.width(), headingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, sheet.heading);
    y += headingHeight + mm(6);

    // The games on the left, home over away; a column of boxes per player.
    const double gameWidth = std::min(mm(70), page.width() * 0.45);
    // At least one column, so a round without players does not divide by zero; that single column
    // simply stays empty.
    const qsizetype columns = std::max<qsizetype>(sheet.players.size(), 1);
    // Example: on a page 180 mm wide the game column is min(70, 81) = 70 mm, which leaves 110 mm,
    // so six players get about 18.3 mm each.
    const double boxWidth = (page.width() - gameWidth) / double(columns);
    const double nameHeight = mm(10);
    // Rows are at most 14 mm high and shrink so that all games fit below the names; with no games
    // the divisor is 1.
    const double rowHeight = std::min(mm(14), (page.bottom() - y - nameHeight) /
                                                  double(std::max<std::size_t>(sheet.games.size(), 1)));
    font.setPointSizeF(10);
    painter.setFont(font);
    QFontMetricsF names(font, painter.device());
    for (qsizetype p = 0; p < sheet.players.size(); ++p) {
        const QRectF cell(page.left() + gameWidth + double(p) * boxWidth, y, boxWidth, nameHeight);
        painter.drawText(cell.adjusted(mm(1), 0, -mm(1), 0), Qt::AlignCenter,
                         names.elidedText(sheet.players[p], Qt::ElideRight, cell.width() - mm(2)));
    }
    y += nameHeight;

    font.setBold(false);
    font.setPointSizeF(10);
    painter.setFont(font);
    const QFontMetricsF clubs(font, painter.device());
    for (const auto& [home, away] : sheet.games) {
        const QRectF game(page.left(), y, gameWidth, rowHeight);
        painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
        // The inner area keeps 1 mm from the row's edges and 2 mm from the boxes; its upper half
        // holds the home club, its lower half the away club after a dash.
        const QRectF inner = game.adjusted(mm(1), mm(1), -mm(2), -mm(1));
        const double half = inner.height() / 2;
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), half),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         clubs.elidedText(home, Qt::ElideRight, inner.width()));
        painter.drawText(QRectF(inner.left(), inner.top() + half, inner.width(), half),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         clubs.elidedText(QStringLiteral("– ") + away, Qt::ElideRight, inner.width()));
        for (qsizetype p = 0; p < sheet.players.size(); ++p) {
            // A box for a score: at most 30 mm wide, in the middle of its column.
            const double width = std::min(boxWidth - mm(4), mm(30));
            const double left = page.left() + gameWidth + double(p) * boxWidth + (boxWidth - width) / 2;
            painter.drawRect(QRectF(left, y + mm(2), width, rowHeight - mm(4)));
        }
        y += rowHeight;
    }
    // Closes the last game row, since each row drew only its own top line.
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    painter.restore();
}

} // namespace torvio
