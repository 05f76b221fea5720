#pragma once

#include <QString>
#include <QTest>
#include <QTreeWidget>

namespace torvio {

// Clicks the row of a list as the user would, scrolling it into view first.
inline void clickItem(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The first row whose column holds exactly this text, or −1.
inline int rowOf(QTreeWidget* list, int column, const QString& text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(column) == text)
            return i;
    return -1;
}

} // namespace torvio
