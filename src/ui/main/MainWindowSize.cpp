#include "ui/main/MainWindowSize.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>

#include <algorithm>

namespace torvio {

void keepOneSize(QMainWindow& window)
{
    const QFontMetrics metrics(window.font());
    // An 18-club table with its captions, the buttons and the tab bar at
    // the window's font: about 104 average characters wide and 44 lines
    // high, which fits a 1366 x 768 screen at the default font. Neither the
    // season loaded now nor the tab font enter, so nothing changes it later.
    QSize size(metrics.averageCharWidth() * 104, metrics.height() * 44);
    if (QWidget* central = window.centralWidget()) {
        const QMargins margins =
            central->layout() ? central->layout()->contentsMargins() : QMargins();
        if (auto* buttons = central->findChild<QWidget*>(QStringLiteral("buttonRow")))
            size.setWidth(std::max(size.width(),
                                   buttons->sizeHint().width() + margins.left() + margins.right()));
    }
    window.setFixedSize(size);
}

} // namespace torvio
