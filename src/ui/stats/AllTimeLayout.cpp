/*
 * Helpers that size widgets of the all-time window from font metrics measured at run time: a row
 * height that has room for the dots over capital umlauts, a font that shrinks in half-point steps
 * until every entry of a one-column list fits its width, and the placing of a control over the
 * blank middle of a check box's caption.
 */
#include "ui/stats/AllTimeLayout.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace torvio {

int rowHeightForCapitals(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The bounding rect's top is negative above the baseline. With ascent 12 and top −14, over is
    // 2 and the row gets 2 px more above and below, plus 2.
    const int over = -metrics.boundingRect(QStringLiteral("ÄÖÜ")).top() - metrics.ascent();
    return metrics.height() + 2 * std::max(over, 0) + 2;
}

void fitEntriesToWidth(QTreeWidget& list, double smallestPoints)
{
    list.header()->setStretchLastSection(true);
    QStyle* style = list.style();
    // The room of the column: the list's width less its frame, a scroll bar, the focus margins and
    // 4 more pixels.
    const int room = list.width() - 2 * list.frameWidth() -
                     style->pixelMetric(QStyle::PM_ScrollBarExtent) -
                     2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) - 4;
    auto widest = [&list](const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            width = std::max(width, metrics.horizontalAdvance(list.topLevelItem(i)->text(0)));
        return width;
    };
    QFont font = list.font();
    // Each step takes off half a point while the next size stays at or above the limit: 8.25 with
    // a limit of 7 goes to 7.75, then 7.25, and stops there.
    while (widest(font) > room && font.pointSizeF() - 0.5 >= smallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    list.setFont(font);
}

void placeBetweenCaptionWords(QCheckBox& box, QWidget& control)
{
    const QFontMetrics metrics(box.font());
    const QString caption = box.text();
    const QString firstWord = caption.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
    const QString lastWord = caption.section(QLatin1Char(' '), -1);
    const int textStart = box.x() + box.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          box.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    // The control starts 4 px after the first word and its space, and may reach to 8 px before the
    // last word; it keeps its own width where the stretch is wider, and is never narrower than 40.
    const int stretchStart = textStart + metrics.horizontalAdvance(firstWord) + 4;
    const int stretchEnd =
        textStart + metrics.horizontalAdvance(caption.left(caption.size() - lastWord.size())) - 8;
    // The box is widened to its size hint so that the whole caption is drawn.
    box.resize(std::max(box.width(), box.sizeHint().width()), box.height());
    control.setGeometry(stretchStart, control.y(),
                        std::max(std::min(control.width(), stretchEnd - stretchStart), 40),
                        control.height());
}

} // namespace torvio
