#pragma once

#include <QObject>
#include <QRectF>
#include <QSize>

#include <vector>

class QWidget;

namespace torvio {

// Keeps the controls of a resizable window in proportion to it. At the
// window's first resize (when it is first shown, at its designed size) it
// records where every named control stands as fractions of the window's
// inner size; at every later resize it places the controls by these
// fractions. Combo boxes keep their height. Controls are the named child
// widgets of the window and, below them, of named containers; the inner
// parts of a control (scroll bars, headers) are left to the control.
//
// Each window has its own instance, so two windows never share proportions.
class ProportionalResize : public QObject
{
    Q_OBJECT
public:
    // Watches the window's resize events; the window owns the object.
    explicit ProportionalResize(QWidget* window);

    // Takes the proportions anew from the current layout of the window.
    void record();
    // Places every recorded control for the window's current inner size.
    void apply();
    bool isRecorded() const { return m_recorded; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control
    {
        QWidget* widget;
        QRectF fraction; // left, top, width, height as fractions of the inner size
        bool keepHeight;
    };
    void collect(QWidget* parent);

    QWidget* m_window;
    std::vector<Control> m_controls;
    bool m_recorded = false;
    bool m_applying = false;
};

} // namespace torvio
