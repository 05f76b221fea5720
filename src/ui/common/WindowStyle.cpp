#include "ui/common/WindowStyle.h"

#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Contrast.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace torvio {

void applyTabStyle(QTabWidget& tabs, const Settings& settings, const AppState& state)
{
    QFont font(settings.text(SettingKey::TabFontname));
    font.setPointSizeF(settings.fontSize());
    tabs.tabBar()->setFont(font);
    const QColor colour = colourFromNumber(settings.colour(SettingKey::TabFontColor));
    for (int i = 0; i < tabs.count(); ++i)
        tabs.tabBar()->setTabTextColor(i, colour);
    QPalette strip = tabs.tabBar()->palette();
    strip.setColor(QPalette::Window, state.backColour);
    strip.setColor(QPalette::Button, state.backColour.darker(130));
    tabs.tabBar()->setPalette(strip);
    for (int i = 0; i < tabs.count(); ++i)
        fillBackground(*tabs.widget(i), state.backColour, textColourOn(state.backColour));
}

void fillBackground(QWidget& widget, const QColor& background, const QColor& text)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
}

void fillReadable(QWidget& widget, const QColor& background)
{
    fillBackground(widget, background, textColourOn(background));
}

bool pressFocusedButtonOnEnter(QWidget& window, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (auto* button = qobject_cast<QPushButton*>(window.focusWidget()))
        button->click();
    event->accept();
    return true;
}

} // namespace torvio
