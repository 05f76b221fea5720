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

// One statistic of the season: the name it is known by (the command-line
// tool's STAT, and the key of the window's button), the shape of its output
// (list, text or placement grid), the caption over that output, and the
// function that computes it. The command-line tool resolves its argument by
// this catalogue and prints the caption first; the window's buttons name a
// statistic by its command.
struct SeasonStatDef
{
    QString command;
    StatPanel panel;
    QString panelCaption;
    SeasonStatFunction compute;
};

std::span<const SeasonStatDef> seasonStatCatalogue();

// The statistic of that command name, or nullptr.
const SeasonStatDef* findSeasonStat(const QString& command);

} // namespace torvio
