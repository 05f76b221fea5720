#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <vector>

namespace torvio {

// Draws cells that hold one line of plain text, as the style draws them,
// but lays out each distinct text of a font once: a table repeats the same
// numbers and names in many cells and on every paint, and laying out the
// text of every cell anew was most of what showing a table cost.
// A cell with a picture, a check box, several lines, the focus frame or a
// text too long for it is left to the style.
class TextCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The laid-out texts of one font and writing direction, and the room the
    // style gives a cell beside its text.
    struct FontTexts
    {
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QHash<QString, QStaticText> texts;
        QSize padding;
        bool paddingKnown = false;
    };

    static bool isPlainLine(const QStyleOptionViewItem& option);
    FontTexts& textsOf(const QStyleOptionViewItem& cell) const;
    const QStaticText& laidOut(FontTexts& fontTexts, const QString& text) const;

    mutable std::vector<FontTexts> m_fonts;
};

} // namespace torvio
