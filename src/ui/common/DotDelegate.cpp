/*
 * Paints cells holding the dot as a circle sized to the cell, and hands every other cell to the
 * standard delegate unchanged.
 */
#include "ui/common/DotDelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace torvio {

void DotDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    // Only a cell whose whole text is the dot is drawn here.
    if (index.data(Qt::DisplayRole).toString() != dot()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell without its text, then the circle in the middle.
    QStyleOptionViewItem plain = option;
    // Background, selection and focus are painted by the style with an empty text, so the glyph
    // does not appear under the circle.
    initStyleOption(&plain, index);
    plain.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
    const QVariant ink = index.data(Qt::ForegroundRole);
    // The cell's own foreground colour is used when it has one, otherwise the palette's text
    // colour.
    const QColor colour = ink.canConvert<QBrush>() ? ink.value<QBrush>().color()
                                                   : option.palette.color(QPalette::Text);
    const QRectF cell = QRectF(option.rect).adjusted(1, 1, -1, -1);
    // About the size of the font's dot, never larger than the cell allows.
    const double size = std::min({cell.width(), cell.height(), plain.fontMetrics.height() * 0.9}) - 2;
    // In a cell too small for a circle, only the empty cell is painted.
    if (size <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawEllipse(QRectF(cell.center().x() - size / 2, cell.center().y() - size / 2, size, size));
    painter->restore();
}

} // namespace torvio
