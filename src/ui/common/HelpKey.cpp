#include "ui/common/HelpKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace torvio {

bool requestHelp(QWidget& window, const QString& topic)
{
    for (QWidget* w = &window; w; w = w->parentWidget()) {
        if (auto* host = w->findChild<HelpHost*>(QString(), Qt::FindDirectChildrenOnly)) {
            host->showHelp(&window, topic);
            return true;
        }
    }
    return false;
}

void installHelpKey(QWidget& window, const QString& topic)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setObjectName(QStringLiteral("helpKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &window,
                     [w = &window, topic] { requestHelp(*w, topic); });
}

namespace {

// F1 in any window while a modal dialog (a file dialog, say) is open: Qt
// keeps the shortcuts of the windows behind a modal dialog from firing, so
// the key is taken before it reaches the dialog's controls.
class ScopedHelpKey : public QObject
{
public:
    ScopedHelpKey(QWidget& window, const QString& topic) : QObject(&window), m_window(window), m_topic(topic)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
            return false;
        // Taken and accepted, the key goes no further: not to a shortcut,
        // not to the parents of the control it was meant for.
        event->accept();
        if (event->type() == QEvent::KeyPress && !m_showing) {
            m_showing = true;
            requestHelp(m_window, m_topic);
            m_showing = false;
        }
        return true;
    }

private:
    QWidget& m_window;
    QString m_topic;
    bool m_showing = false; // F1 in the help itself opens no second one
};

} // namespace

HelpKeyScope::HelpKeyScope(QWidget& window, const QString& topic)
    : m_key(new ScopedHelpKey(window, topic))
{
}

HelpKeyScope::~HelpKeyScope()
{
    delete m_key;
}

} // namespace torvio
