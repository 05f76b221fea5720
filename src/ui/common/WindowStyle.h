#pragma once

#include <QColor>

class QKeyEvent;
class QTabWidget;
class QWidget;

namespace torvio {

class Settings;
struct AppState;

// Tab captions in the font, size and colour of the settings; the tab strip
// and the pages on the shared back colour.
void applyTabStyle(QTabWidget& tabs, const Settings& settings, const AppState& state);

// Fills the widget's background with the colour (the windows' back colour,
// or the frames' window back colour), and sets its text colour when given.
void fillBackground(QWidget& widget, const QColor& background, const QColor& text = QColor());
// The same with black or white text, whichever reads on the background.
void fillReadable(QWidget& widget, const QColor& background);

// The program's look over the platform's style: where the keyboard moved
// the focus, a frame in the text colour around the button's or the current
// tab's caption, which shows on the green strips as on white buttons (the
// platform's own marks are a faint tint there). Call once, after the
// application is made.
void installFocusFrames();

// For a window without a default button: Return and Enter press the button
// that has the focus and otherwise do nothing. True when the key was one of
// them (and is taken).
bool pressFocusedButtonOnEnter(QWidget& window, QKeyEvent* event);

} // namespace torvio
