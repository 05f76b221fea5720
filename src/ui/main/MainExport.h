#pragma once

#include "export/ExportTable.h"
#include "standings/MatchdayPlan.h"
#include "ui/main/MainPage.h"

namespace torvio {

class Season;

// The table a tab of the main window shows, for export: the overall, home
// or away table of the shown range, the form curves with the overall
// figures beside them, or the games of the matchday plan.
ExportTable mainTabExport(const Season& season, const ShownTables& tables, MainTab tab,
                          const QList<KickOff>& planGames);

} // namespace torvio
