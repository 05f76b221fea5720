/*
 * Decides whether a season is complete, takes the staying clubs from its final overall table, and
 * writes them to the carry-over file through writeCarryOver(). proposeCarriedOverClubs() prefers
 * the carry-over file of the previous season. When that file is missing, it derives the clubs from
 * the previous season's file, provided that season is complete, and writes the file on the way.
 */
#include "standings/CarryOverUpdate.h"

#include "season/CarryOver.h"
#include "season/DataFolder.h"
#include "season/Season.h"
#include "season/SeasonStore.h"
#include "standings/GameWalk.h"
#include "standings/Table.h"

#include <algorithm>
#include <vector>

namespace torvio {

QList<int> matchdaysWithOpenGames(const Season& season)
{
    QList<int> open;
    for (int m = 1; m <= season.matchdayCount(); ++m)
        if (!season.isMatchdayComplete(m))
            open << m;
    return open;
}

bool isSeasonComplete(const Season& season)
{
    // Every game of the first half and its return game of the second; the
    // all-time statistics ask this of every season they read.
    for (int m = 1; m <= season.firstHalfMatchdays(); ++m) {
        for (int g = 1; g <= season.gamesPerMatchday(); ++g) {
            const int home = season.homeTeam(g, m);
            const int away = season.awayTeam(g, m);
            // A slot with team 0 is unpaired and makes the season incomplete, just as a missing
            // result in either direction does.
            if (home == 0 || away == 0 || season.result(home, away).isEmpty() ||
                season.result(away, home).isEmpty())
                return false;
        }
    }
    // A season with no matchdays passes the loops but is never complete.
    return season.matchdayCount() > 0;
}

QList<RegisterEntry> stayingClubs(const Season& season)
{
    const std::vector<StandingsRow> rows =
        orderedTableRows(season, 1, season.matchdayCount(), TableMode::Overall);
    // With 18 teams and 2 relegated, the first 16 rows stay. The clamp keeps the count between 0
    // and the number of table rows.
    const int staying =
        std::clamp(season.teamCount() - season.relegatedCount, 0, int(rows.size()));
    QList<RegisterEntry> clubs;
    for (int i = 0; i < staying; ++i)
        clubs.append({rows[i].shortName, rows[i].longName});
    return clubs;
}

WriteResult writeCarryOverIfComplete(const DataFolder& folder, const Season& season)
{
    if (!isSeasonComplete(season))
        return {};
    return writeCarryOver(folder, season.seasonLabel(), stayingClubs(season));
}

WriteResult writeMissingCarryOver(const DataFolder& folder, const Season& season)
{
    // A carry-over file that already exists is never rewritten here.
    if (folder.contains(DataFolder::carryOverFileName(season.seasonLabel())))
        return {};
    return writeCarryOverIfComplete(folder, season);
}

QString carryOverNotWritten(const WriteError& error)
{
    return QStringLiteral(" Die Mannschaften für die nächste Saison wurden nicht gespeichert.\n%1 ")
        .arg(error.message);
}

CarryOverProposal proposeCarriedOverClubs(const DataFolder& folder, int startYear)
{
    CarryOverProposal proposal;
    proposal.previousLabel = seasonLabelForStartYear(startYear - 1);
    if (const auto clubs = readCarryOverBefore(folder, startYear)) {
        proposal.clubs = *clubs;
        return proposal;
    }
    // Without a readable season before there is nothing to carry over, and
    // the clubs come from the register alone.
    const ReadResult<Season> before = loadSeason(folder, seasonFileNameForStartYear(startYear - 1));
    // An unreadable previous season yields no clubs and no open matchdays.
    if (!before)
        return proposal;
    proposal.openMatchdays = matchdaysWithOpenGames(*before);
    // When the previous season is incomplete, no clubs are proposed and the caller gets its open
    // matchdays. A season without matchdays yields neither.
    if (!proposal.openMatchdays.isEmpty() || before->matchdayCount() == 0)
        return proposal;
    proposal.clubs = stayingClubs(*before);
    const WriteResult written = writeCarryOver(folder, proposal.previousLabel, proposal.clubs);
    // A failed write keeps the clubs in the proposal and only records why it failed.
    if (!written)
        proposal.writeFailure = carryOverNotWritten(written.error());
    return proposal;
}

} // namespace torvio
