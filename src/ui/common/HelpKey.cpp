#include "ui/common/HelpKey.h"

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

HelpKeyScope::HelpKeyScope(QWidget& window, const QString& topic)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setContext(Qt::ApplicationShortcut);
    QObject::connect(key, &QShortcut::activated, &window,
                     [w = &window, topic] { requestHelp(*w, topic); });
    m_key = key;
}

HelpKeyScope::~HelpKeyScope()
{
    delete m_key;
}

} // namespace torvio
