#pragma once

#include "season/Season.h"
#include "standings/Table.h"

#include <QWidget>

class QTreeWidget;

namespace torvio {

// The form curves of all clubs (lvFormkurven) beside the overall figures.
class FormCurvePage : public QWidget
{
    Q_OBJECT
public:
    explicit FormCurvePage(QWidget* parent = nullptr);
    void showTable(const Table& table, const Season& season);
    QTreeWidget* view() const { return m_view; }

private:
    QTreeWidget* m_view = nullptr;
};

} // namespace torvio
