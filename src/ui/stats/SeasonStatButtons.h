#pragma once

#include <QString>

#include <span>

namespace torvio {

// One button of the season statistics window: the statistic it runs (its
// command name in the core's catalogue), the button's object name, caption
// and tooltip, and the kind the window remembers (1 … 4 current runs,
// 7 placements, 8 leaders, 0 for the others). The window shows its buttons
// in this order.
struct SeasonStatButton
{
    QString command;
    const char* objectName;
    QString caption;
    QString toolTip;
    int statArt;
};

std::span<const SeasonStatButton> seasonStatButtons();

} // namespace torvio
