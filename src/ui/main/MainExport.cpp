/*
 * Picks the export for a main-window tab: the home, away or overall table, the form curves beside
 * the overall figures, or the plan's games. The Table tab leaves the switch and gets the overall
 * standings.
 */
#include "ui/main/MainExport.h"

#include "export/SeasonExports.h"

namespace torvio {

ExportTable mainTabExport(const Season& season, const ShownTables& tables, MainTab tab,
                          const QList<KickOff>& planGames)
{
    switch (tab) {
    case MainTab::Home:
        return standingsExport(season, tables.home);
    case MainTab::Away:
        return standingsExport(season, tables.away);
    case MainTab::Plan:
        return matchdayPlanExport(season, planGames);
    case MainTab::Form:
        return formCurveExport(season, tables.overall);
    case MainTab::Table:
        break;
    }
    return standingsExport(season, tables.overall);
}

} // namespace torvio
