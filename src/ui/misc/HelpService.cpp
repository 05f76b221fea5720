/*
 * Opens the help viewer as a modal dialog over the asking window; each call builds a fresh viewer
 * on the stack that lives only until it is closed.
 */
#include "ui/misc/HelpService.h"

#include "ui/misc/HelpViewer.h"

namespace torvio {

HelpService::HelpService(AppState& state, Settings& settings, Dialogs& dialogs, QObject* parent)
    : HelpHost(parent), m_state(state), m_settings(settings), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("helpService"));
}

void HelpService::showHelp(QWidget* over, const QString& topic)
{
    HelpViewer viewer(m_state, m_settings, m_dialogs, topic, over);
    viewer.exec();
}

} // namespace torvio
