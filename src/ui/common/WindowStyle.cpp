/*
 * Styles windows through palettes: tab captions and strips, filled backgrounds with readable text,
 * and a proxy style that draws a dotted frame where keyboard focus sits. It also lets Return and
 * Enter press the focused button in windows without a default button.
 */
#include "ui/common/WindowStyle.h"

#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Contrast.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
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
    // The Button role, used here for the tab faces, is a darker shade of the back colour; a factor
    // of 130 divides its brightness by 1.3.
    strip.setColor(QPalette::Button, state.backColour.darker(130));
    tabs.tabBar()->setPalette(strip);
    for (int i = 0; i < tabs.count(); ++i)
        fillBackground(*tabs.widget(i), state.backColour, textColourOn(state.backColour));
}

void fillBackground(QWidget& widget, const QColor& background, const QColor& text)
{
    // Without auto-fill, the Window colour set below would not be painted behind the widget.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    // An invalid text colour, the default argument, leaves WindowText as it is.
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
}

void fillReadable(QWidget& widget, const QColor& background)
{
    fillBackground(widget, background, textColourOn(background));
}

namespace {

class FocusFrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The platform style draws the label first, so the frame lies on top of it.
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool keyboardFocus = option->state.testFlag(State_HasFocus) &&
                                   option->state.testFlag(State_KeyboardFocusChange);
        // Focus that came from the mouse gets no frame.
        if (!keyboardFocus)
            return;
        QColor colour;
        QRect frame;
        if (element == CE_PushButtonLabel) {
            colour = option->palette.color(QPalette::ButtonText);
            frame = option->rect.adjusted(1, 1, -1, -1);
        } else if (element == CE_TabBarTabLabel) {
            // QTabBar hands the caption colour in the foreground role.
            colour = option->palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
            frame = option->rect.adjusted(4, 3, -4, -3);
        } else {
            return;
        }
        painter->save();
        // Antialiasing is switched off so the one-pixel dotted line stays sharp.
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(colour, 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The rectangle shrinks by one pixel because a pen-drawn rectangle covers one pixel beyond
        // its width and height.
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void installFocusFrames()
{
    // A fresh instance of the current style, found by its name, becomes the base under the proxy.
    QApplication::setStyle(new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name())));
}

bool pressFocusedButtonOnEnter(QWidget& window, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (auto* button = qobject_cast<QPushButton*>(window.focusWidget()))
        button->click();
    // The key is taken even when no button has the focus, so Return and Enter never fall through
    // to the window.
    event->accept();
    return true;
}

} // namespace torvio
