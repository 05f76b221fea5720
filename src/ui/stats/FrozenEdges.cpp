/*
 * Keeps the first row and column of a table view in sight by laying three extra views over its
 * viewport, all reading the grid's own model. The constructor builds them and ties their scroll
 * bars and section sizes to the grid's. refresh copies the font, palette, sizes and visible cells
 * once the grid is filled, then hooks the grid's current cell. place lays the views over the
 * viewport again after every resize. keepClear scrolls a newly current cell out from under them,
 * and the event filter hands the wheel over an edge to the grid.
 */
#include "ui/stats/FrozenEdges.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace torvio {

namespace {

// The edge follows the grid's scroll bar; it never scrolls on its own.
void follow(QScrollBar* grid, QScrollBar* edge)
{
    QObject::connect(grid, &QScrollBar::valueChanged, edge, &QScrollBar::setValue);
}

} // namespace

// edgeView reads m_grid, so the three views depend on m_grid being declared, and so initialised,
// before them; with the grid as parent this object goes when the grid goes.
FrozenEdges::FrozenEdges(QTableView* grid)
    : QObject(grid), m_grid(grid), m_port(grid->viewport()), m_row(edgeView()),
      m_column(edgeView()), m_corner(edgeView())
{
    // Only the row view follows sideways and only the column view follows up and down; the corner
    // never scrolls.
    follow(grid->horizontalScrollBar(), m_row->horizontalScrollBar());
    follow(grid->verticalScrollBar(), m_column->verticalScrollBar());
    // A resized grid column gets the same width in every edge view, and the views are laid again
    // because column 0's width is the frozen column's width.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                for (QTableView* view : {m_row, m_column, m_corner})
                    view->setColumnWidth(column, size);
                place();
            });
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) {
                for (QTableView* view : {m_row, m_column, m_corner})
                    view->setRowHeight(row, size);
                place();
            });
    // A resize of the viewport reaches eventFilter, which calls place.
    m_port->installEventFilter(this);
}

QTableView* FrozenEdges::edgeView()
{
    // As a child of the grid it is drawn over the grid's viewport; sharing the model shows the
    // same cell texts without copying them.
    auto* view = new QTableView(m_grid);
    view->setModel(m_grid->model());
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(false);
    // Lets eventFilter see wheel events over this edge.
    view->viewport()->installEventFilter(this);
    // Hidden until refresh finds at least one cell.
    view->hide();
    return view;
}

void FrozenEdges::refresh()
{
    const int rows = m_grid->model()->rowCount();
    const int columns = m_grid->model()->columnCount();
    for (QTableView* view : {m_row, m_column, m_corner}) {
        view->setFont(m_grid->font());
        view->setShowGrid(m_grid->showGrid());
        view->setPalette(m_grid->palette());
        for (int c = 0; c < columns; ++c) {
            view->setColumnWidth(c, m_grid->columnWidth(c));
            // Each view keeps every column but hides all after the first, except the row view; in
            // a three-column grid the column and corner views show column 0 only.
            view->setColumnHidden(c, c > 0 && view != m_row);
        }
        for (int r = 0; r < rows; ++r) {
            view->setRowHeight(r, m_grid->rowHeight(r));
            view->setRowHidden(r, r > 0 && view != m_column);
        }
        // With no rows or no columns the edges hide, so no empty strip covers the viewport.
        view->setVisible(rows > 0 && columns > 0);
    }
    // Raised in this order the corner ends on top, then the row, then the column.
    m_column->raise();
    m_row->raise();
    m_corner->raise();
    place();
    // Dropping the old connection first keeps repeated calls from stacking handlers.
    disconnect(m_grid->selectionModel(), nullptr, this, nullptr);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    keepClear(current.row(), current.column());
            });
}

void FrozenEdges::place()
{
    const QRect port = m_grid->viewport()->geometry();
    // Capped by the viewport, so a first column wider than it cannot run past the grid.
    const int width = std::min(m_grid->columnWidth(0), port.width());
    const int height = std::min(m_grid->rowHeight(0), port.height());
    m_row->setGeometry(port.x(), port.y(), port.width(), height);
    m_column->setGeometry(port.x(), port.y(), width, port.height());
    m_corner->setGeometry(port.x(), port.y(), width, height);
    // Set directly because the follow connections act only on later changes.
    m_row->horizontalScrollBar()->setValue(m_grid->horizontalScrollBar()->value());
    m_column->verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value());
}

void FrozenEdges::keepClear(int row, int column)
{
    // The grid scrolls item by item: the item at the scroll value stands
    // first, under the frozen row or column, so the one before it goes there.
    QScrollBar* down = m_grid->verticalScrollBar();
    // Only lowers the value. Example: row 5 becomes current while the scroll value is 6, so the
    // value drops to 4 and row 4 sits under the frozen row with row 5 just below; row 0 is the
    // frozen row itself.
    if (row > 0 && down->value() > row - 1)
        down->setValue(row - 1);
    QScrollBar* across = m_grid->horizontalScrollBar();
    if (column > 0 && across->value() > column - 1)
        across->setValue(column - 1);
}

bool FrozenEdges::eventFilter(QObject* watched, QEvent* event)
{
    // Events also arrive while the grid is being torn down, when it must
    // not be asked anything: look at the event's type first.
    if (event->type() == QEvent::Resize && watched == m_port)
        place();
    // The wheel over an edge scrolls the grid.
    if (event->type() == QEvent::Wheel && watched != m_port) {
        // The grid's viewport scrolls the grid, and the edges follow through the scroll bar
        // connections; true keeps the edge from handling the wheel too.
        QCoreApplication::sendEvent(m_port, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace torvio
