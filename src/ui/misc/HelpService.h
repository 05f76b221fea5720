#pragma once

#include "ui/common/HelpKey.h"

namespace torvio {

struct AppState;
class Dialogs;
class Settings;

// The program's help host: opens the help viewer modally over the window
// that asked, on its topic.
class HelpService : public HelpHost
{
    Q_OBJECT
public:
    HelpService(AppState& state, Settings& settings, Dialogs& dialogs, QObject* parent);
    void showHelp(QWidget* over, const QString& topic) override;

private:
    AppState& m_state;
    Settings& m_settings;
    Dialogs& m_dialogs;
};

} // namespace torvio
