#pragma once

class QTabWidget;

namespace torvio {

class Settings;
struct AppState;

// Tab captions in the font, size and colour of the settings; the tab strip
// and the pages on the shared back colour.
void applyTabStyle(QTabWidget& tabs, const Settings& settings, const AppState& state);

} // namespace torvio
