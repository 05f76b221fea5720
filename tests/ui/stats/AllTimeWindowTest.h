#pragma once

#include "common/UiContext.h"
#include "ListClicks.h"

#include "ui/stats/AllTimeWindow.h"

#include <QObject>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace torvio {

// The base of the all-time window tests: the window on the shipped data
// folder, its range ending with 2025/26, opened before every test function
// (call open() from init()) and closed after it (close() from cleanup()).
class AllTimeWindowTest : public QObject
{
protected:
    std::unique_ptr<UiContext> m_context;
    std::unique_ptr<AllTimeWindow> m_window;

    void open()
    {
        m_context = std::make_unique<UiContext>();
        m_context->state.dataFolder = DataFolder(QStringLiteral(TORVIO_DATA "/Daten"));
        m_window = std::make_unique<AllTimeWindow>(m_context->state, *m_context->settings,
                                                   m_context->dialogs);
        m_window->setToday(QDate(2026, 3, 1));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void close()
    {
        m_window.reset();
        m_context.reset();
    }

    template <class W> W* child(const char* name)
    {
        return m_window->findChild<W*>(QLatin1String(name));
    }
    QTreeWidget* list(const char* name) { return child<QTreeWidget>(name); }
};

} // namespace torvio
