/*
 * Paints one-line plain-text cells with QStaticText objects that are cached per font and writing
 * direction. textsOf finds or adds the store for a cell's font, and laidOut finds or prepares the
 * laid-out text in it. sizeHint adds a padding to the text's size; the padding is measured once
 * per store. paint draws the style's panel and then the cached text. Any cell that isPlainLine
 * rejects, or whose text does not fit, is handed to QStyledItemDelegate.
 */
#include "ui/common/TextCellDelegate.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

namespace torvio {

namespace {

// Enough for every text of a season's tables many times over; a view that
// shows more distinct texts, or more fonts (a table font changed again and
// again), starts its store afresh.
constexpr qsizetype kMostTexts = 4096;
// When the limit is reached, every font store is dropped at once, not only the oldest.
constexpr size_t kMostFonts = 8;

// With no view widget in the option, the application's style is used.
QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The size is rounded up so the text is never clipped; for example, 12.3 × 15.0 becomes 13 × 15.
QSize sizeOf(const QStaticText& text)
{
    const QSizeF size = text.size();
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

} // namespace

bool TextCellDelegate::isPlainLine(const QStyleOptionViewItem& option)
{
    constexpr QStyleOptionViewItem::ViewItemFeatures others =
        QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
        QStyleOptionViewItem::HasDecoration;
    // A cell qualifies only with no wrap, check box or decoration, no focus or editing state, and
    // no line break in its text.
    return !(option.features & others) &&
           !option.state.testFlag(QStyle::State_HasFocus) && !option.state.testFlag(QStyle::State_Editing) &&
           !option.text.contains(QLatin1Char('\n')) && !option.text.contains(QChar::LineSeparator);
}

TextCellDelegate::FontTexts& TextCellDelegate::textsOf(const QStyleOptionViewItem& cell) const
{
    // A store matches only when both the font and the layout direction match.
    for (FontTexts& f : m_fonts)
        if (f.font == cell.font && f.direction == cell.direction)
            return f;
    if (m_fonts.size() >= kMostFonts)
        m_fonts.clear();
    m_fonts.push_back(FontTexts{cell.font, cell.direction, {}, {}, false});
    return m_fonts.back();
}

const QStaticText& TextCellDelegate::laidOut(FontTexts& fontTexts, const QString& text) const
{
    auto found = fontTexts.texts.constFind(text);
    if (found != fontTexts.texts.cend())
        return *found;
    // A full store is emptied before the new text is added.
    if (fontTexts.texts.size() >= kMostTexts)
        fontTexts.texts.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    // in the cell's direction, as the style lays it out: "-17" reads "17-"
    // from right to left
    QTextOption option;
    option.setTextDirection(fontTexts.direction);
    laid.setTextOption(option);
    // The text is prepared without a transform for the store's font, so painting reuses this
    // layout.
    laid.prepare(QTransform(), fontTexts.font);
    return *fontTexts.texts.insert(text, laid);
}

QSize TextCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // A size that the model gives explicitly is left to the base class.
    if (!isPlainLine(cell) || index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    FontTexts& fontTexts = textsOf(cell);
    if (!fontTexts.paddingKnown) {
        // What the style adds around a text is the same for every text of
        // a font: asked once, with a text of one line.
        QStyleOptionViewItem sample = cell;
        sample.text = QStringLiteral("0");
        const QSize whole =
            styleOf(cell)->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), cell.widget);
        const QSize text = sizeOf(laidOut(fontTexts, sample.text));
        // For example, if the style asks 40 × 22 for "0" and "0" lays out at 7 × 15, the padding
        // is 33 × 7, and "2:1" at 19 × 15 then gets 52 × 22.
        fontTexts.padding = QSize(whole.width() - text.width(), whole.height() - text.height());
        fontTexts.paddingKnown = true;
    }
    return sizeOf(laidOut(fontTexts, cell.text)) + fontTexts.padding;
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!isPlainLine(cell)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = styleOf(cell);
    const QWidget* view = cell.widget;
    // The margin is kept on both sides horizontally; a focus-frame metric of 2 leaves 3 pixels on
    // each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    FontTexts& fontTexts = textsOf(cell);
    const QStaticText& text = laidOut(fontTexts, cell.text);
    const QSize size = sizeOf(text);
    if (size.width() > room.width()) {
        // cut with "…" as the style does
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The style draws the cell's background and selection before the text goes on top.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);
    QPalette::ColorGroup group = cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal
                                                                              : QPalette::Disabled;
    // An enabled cell in a window that is not active takes the Inactive colours.
    if (group == QPalette::Normal && !cell.state.testFlag(QStyle::State_Active))
        group = QPalette::Inactive;
    const QColor ink = cell.palette.color(
        group, cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    // visualAlignment mirrors left and right alignment for right-to-left cells.
    const QRect place = QStyle::alignedRect(
        cell.direction, QStyle::visualAlignment(cell.direction, cell.displayAlignment), size, room);
    // The painter is saved and restored so that the font and pen do not carry into the next cell.
    painter->save();
    painter->setFont(fontTexts.font);
    painter->setPen(ink);
    painter->drawStaticText(place.topLeft(), text);
    painter->restore();
}

} // namespace torvio
