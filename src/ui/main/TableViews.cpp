/*
 * Helpers for the report-style list views. makeListView creates and configures a QTreeWidget,
 * setCell writes one cell's text and style, and fitListView sizes the columns and then the view
 * itself. Callers first add their rows with setCell and then call fitListView, since the sizing
 * reads the rows present at that moment.
 */
#include "ui/main/TableViews.h"

#include "ui/common/TextCellDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace torvio {

QTreeWidget* makeListView(const QString& objectName, const QStringList& headers)
{
    auto* view = new QTreeWidget;
    view->setObjectName(objectName);
    view->setColumnCount(headers.size());
    view->setHeaderLabels(headers);
    // The delegate is parented to the view, so it is deleted together with it.
    view->setItemDelegate(new TextCellDelegate(view));
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSortingEnabled(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(false);
    view->header()->setMinimumSectionSize(12);
    return view;
}

void setCell(QTreeWidgetItem* item, int column, const QString& text, const CellStyle& style)
{
    item->setText(column, text);
    QFont font = item->font(column);
    font.setBold(style.bold);
    item->setFont(column, font);
    // An invalid colour writes an empty brush over any earlier colour. The tooltip is written even
    // when it is empty, which clears an earlier one.
    item->setForeground(column, style.colour.isValid() ? QBrush(style.colour) : QBrush());
    item->setToolTip(column, style.toolTip);
}

void fitListView(QTreeWidget* view, int extraHeight)
{
    // A column never grows beyond the width of a long club name: a longer
    // text ends in "…" and shows whole in its tooltip.
    const int widest = view->fontMetrics().averageCharWidth() * 34;
    for (int c = 0; c < view->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        view->resizeColumnToContents(c);
        // A column gets its contents width plus 6 px if that still fits. For example, with an
        // average character width of 7 the limit is 238: contents of 230 become 236, while
        // contents of 235 would need 241 and are clamped to 238.
        if (view->columnWidth(c) + 6 <= widest) {
            view->setColumnWidth(c, view->columnWidth(c) + 6);
            continue;
        }
        view->setColumnWidth(c, widest);
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = view->topLevelItem(row);
            QFont font = item->font(c);
            // 12 px is the padding counted per cell. A tooltip the caller set earlier is kept.
            const int needed = QFontMetrics(font).horizontalAdvance(item->text(c)) + 12;
            if (needed > widest && item->toolTip(c).isEmpty())
                item->setToolTip(c, item->text(c));
        }
    }
    // Once every column is sized, the view grows to its contents and is fixed at that size instead
    // of scrolling.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view->setMinimumHeight(view->sizeHint().height() + extraHeight);
    view->updateGeometry();
}

} // namespace torvio
