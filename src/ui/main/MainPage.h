#pragma once

#include "standings/Table.h"

#include <QString>
#include <QWidget>

namespace torvio {

struct AppState;

// The five tabs of the main window, in their order.
enum class MainTab
{
    Table,
    Home,
    Away,
    Form,
    Plan
};

// The tables of the shown range of matchdays, computed once per refresh by
// the main window and kept there, so that every tab reads the same ones.
struct ShownTables
{
    Table overall;
    Table home;
    Table away;
};

// A tab of the main window. The main window owns the shared state and the
// tables; a page shows them on refresh and reads them again (never a copy)
// when the user works on it.
class MainPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual MainTab tab() const = 0;
    virtual QString title() const = 0;
    // Shows the season of state with the tables of its shown range. Both
    // outlive the page's use of them: they belong to the main window.
    virtual void refresh(const AppState& state, const ShownTables& tables) = 0;

    // Builds the page's widgets the first time they are needed, so that a
    // tab nobody opens costs nothing at start.
    void ensureBuilt();
    bool isBuilt() const { return m_built; }

protected:
    virtual void build() = 0;

private:
    bool m_built = false;
};

} // namespace torvio
