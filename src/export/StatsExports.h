#pragma once

#include "export/ExportTable.h"
#include "stats/alltime/Evaluation.h"
#include "stats/season/SeasonStatResult.h"

namespace torvio {

class Season;
struct SeasonStatChoice;
struct SeasonStatDef;

// A season statistic as its panel shows it: a list with its seven columns
// (goals and points as numbers), a report by the fields of its lines, the
// placements as a grid of places by matchday, named after the club of the
// choice. A message gives an empty table.
ExportTable seasonStatExport(const Season& season, const SeasonStatDef& def,
                             const SeasonStatResult& result, const SeasonStatChoice& choice);

// An all-time evaluation: its grid where it has one (one column per season),
// else its lines under the list header, the favourite's lines marked.
ExportTable allTimeExport(const alltime::Evaluation& evaluation);

} // namespace torvio
