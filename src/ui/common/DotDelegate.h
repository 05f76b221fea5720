#pragma once

#include <QStyledItemDelegate>

namespace torvio {

// Draws a grid cell whose text is the dot "●" as a filled circle in the
// cell's text colour, as large as the cell leaves room for: the glyph of a
// font cannot shrink with the cells and would stand cut in small ones.
// Other cells are drawn as usual; the cell keeps its text for copying,
// exports and tests.
class DotDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString dot() { return QStringLiteral("\u25CF"); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace torvio
