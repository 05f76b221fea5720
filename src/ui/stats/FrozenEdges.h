#pragma once

#include <QObject>

class QTableView;

namespace torvio {

// Keeps the first row and the first column of a grid in view while the grid
// scrolls, as headings: three views over the grid's viewport show them (and
// the corner where they meet) from the grid's own model, with the grid's
// sizes, scrolled along with it. A cell reached by the keyboard is scrolled
// out from under them.
class FrozenEdges : public QObject
{
    Q_OBJECT
public:
    explicit FrozenEdges(QTableView* grid);

    // Takes over the grid's rows, columns and their sizes; call it after the
    // grid was filled.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* edgeView();
    void place();
    void keepClear(int row, int column);

    QTableView* m_grid;
    QWidget* m_port;      // the grid's viewport, known without asking the grid
    QTableView* m_row;    // the first row, scrolled sideways with the grid
    QTableView* m_column; // the first column, scrolled up and down with it
    QTableView* m_corner; // the cell where both meet
};

} // namespace torvio
