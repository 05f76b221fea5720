#pragma once

#include "export/ExportTable.h"
#include "standings/FixtureList.h"
#include "standings/MatchdayPlan.h"

namespace torvio {

class Season;
struct Table;

// The tables and lists of one season as the windows show them, for export.
// The tab-separated text of standingsExport is the table command's --tsv.
ExportTable standingsExport(const Season& season, const Table& table);
// The overall table of the range with the three form curves of every club.
ExportTable formCurveExport(const Season& season, const Table& table);
ExportTable matchdayResultsExport(const Season& season, int matchday);
// The games of a club up to the first matchday without a date.
ExportTable teamResultsExport(const Season& season, int team);
ExportTable crossTableExport(const Season& season);
ExportTable fixtureListExport(const Season& season, FixturePeriod period, bool longNames);
ExportTable matchdayPlanExport(const Season& season, const QList<KickOff>& games);

} // namespace torvio
