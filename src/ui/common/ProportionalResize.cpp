/*
 * Keeps a window's named controls in proportion to it. The first resize event the filter sees on
 * the window calls record, which uses collect to store each control's geometry divided by the
 * window's width and height. Every later resize calls apply, which multiplies those fractions back
 * out. The m_applying flag keeps a resize that arrives while controls are being placed from
 * starting another pass.
 */
#include "ui/common/ProportionalResize.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace torvio {

ProportionalResize::ProportionalResize(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

// An unnamed widget is skipped together with everything below it. A nested control's geometry is
// in its parent's coordinates but is still divided by the window's size; for example, x = 40 in a
// 400-wide window stores 0.1.
void ProportionalResize::collect(QWidget* parent)
{
    const QSize inner = m_window->size();
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow() || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect g = widget->geometry();
        m_controls.push_back(
            {widget,
             QRectF(double(g.x()) / inner.width(), double(g.y()) / inner.height(),
                    double(g.width()) / inner.width(), double(g.height()) / inner.height()),
             qobject_cast<QComboBox*>(widget) != nullptr});
        // The parts of a compound control are its own business.
        if (!qobject_cast<QComboBox*>(widget))
            collect(widget);
    }
}

void ProportionalResize::record()
{
    m_controls.clear();
    // A window with no width or height would divide by zero, so m_recorded stays false and the
    // next resize tries again.
    if (m_window->width() <= 0 || m_window->height() <= 0)
        return;
    collect(m_window);
    m_recorded = true;
}

void ProportionalResize::apply()
{
    if (!m_recorded)
        return;
    m_applying = true;
    const double w = m_window->width();
    const double h = m_window->height();
    for (const Control& c : m_controls) {
        QWidget* widget = c.widget;
        // With fractions (0.1, 0.1, 0.5, 0.08), an 800 × 600 window gives (80, 60, 400, 48); a
        // combo box keeps whatever height it has now.
        const int height = c.keepHeight ? widget->height() : qRound(c.fraction.height() * h);
        widget->setGeometry(qRound(c.fraction.x() * w), qRound(c.fraction.y() * h),
                            qRound(c.fraction.width() * w), height);
    }
    m_applying = false;
    m_window->update();
}

bool ProportionalResize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize && !m_applying) {
        if (!m_recorded)
            record();
        else
            apply();
    }
    // The event is never consumed, so the window still handles its own resize.
    return QObject::eventFilter(watched, event);
}

} // namespace torvio
