#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace torvio {

// Fixed colours of the table views.
inline const QColor kHomeGreen(0, 128, 0);   // 32768
inline const QColor kAwayRed(255, 0, 0);     // 255
inline const QColor kGrey(192, 192, 192);    // 12632256
inline const QColor kBlue(0, 0, 192);        // 12582912
inline const QColor kLightGreen(192, 255, 192);
inline const QColor kLightRed(255, 192, 192);

// A list view in report style: one row per item, no tree lines, no sorting.
QTreeWidget* makeListView(const QString& objectName, const QStringList& headers);

struct CellStyle
{
    bool bold = false;
    QColor colour; // invalid: the view's text colour
    QString toolTip;
};
void setCell(QTreeWidgetItem* item, int column, const QString& text, const CellStyle& style = {});

// Sizes the columns to their contents and the view so that every row and
// every visible column shows without scrolling. A column is at most as wide
// as 34 average characters; longer texts are cut with "…" and get their
// whole text as tooltip.
void fitListView(QTreeWidget* view, int extraHeight = 4);

} // namespace torvio
