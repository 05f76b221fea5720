#pragma once

#include "season/Season.h"
#include "stats/season/SeasonStatResult.h"

#include <span>

namespace torvio {

// What a statistic needs beyond the season: the club whose placements are shown.
struct SeasonStatChoice
{
    int team = 0; // 1 … n, 0 for none
};

using SeasonStatFunction = SeasonStatResult (*)(const Season&, const SeasonStatChoice&);

// One statistic of the season statistics window: its button, its panel and
// the caption the panel shows, the name the command-line tool knows it by,
// and the function that computes it. The window builds its buttons from the
// catalogue in its order; the command-line tool resolves its argument by it.
struct SeasonStatDef
{
    const char* objectName; // the button's object name
    QString caption;
    QString toolTip;
    StatPanel panel;
    QString panelCaption;
    QString command;
    int statArt; // the kind remembered by the window: 1 … 4 runs, 7 placements, 8 leaders, 0 else
    SeasonStatFunction compute;
};

std::span<const SeasonStatDef> seasonStatCatalogue();

// The statistic of that command name, or nullptr.
const SeasonStatDef* findSeasonStat(const QString& command);

} // namespace torvio
