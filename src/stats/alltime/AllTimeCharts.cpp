/*
 * Gathers the per-season data of the two all-time charts, each in one walk over every readable
 * season. For a club it ranks each season's full table over all matchdays and keeps the club's
 * rank and overall record; for the league it keeps each season's goal and game counts. Seasons
 * that fail to read go to messages and get no entry.
 */
#include "stats/alltime/AllTimeCharts.h"

#include "standings/Table.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/SeasonCounts.h"

namespace torvio::alltime {

ClubHistory clubHistory(const DataFolder& folder, int lastYear, const QString& shortName)
{
    ClubHistory history;
    history.shortName = shortName;
    walkSeasons(folder, lastYear, &history.messages, [&](const ArchiveSeason& archive) {
        const Season& season = archive.season;
        ClubSeason entry;
        entry.year = archive.year;
        entry.label = archive.label;
        entry.teamCount = season.teamCount();
        entry.pointsPerWin = season.pointsPerWin;
        // With no club named, every season still gets an entry, with place 0 and an empty record.
        if (!shortName.isEmpty()) {
            for (const StandingsRow& row :
                 orderedTableRows(season, 1, season.matchdayCount(), TableMode::Overall)) {
                if (row.shortName == shortName) {
                    entry.place = row.rank;
                    entry.overall = row.overall;
                    break;
                }
            }
        }
        history.seasons.push_back(std::move(entry));
    });
    return history;
}

LeagueGoals leagueGoals(const DataFolder& folder, int lastYear)
{
    LeagueGoals league;
    walkSeasons(folder, lastYear, &league.messages, [&](const ArchiveSeason& archive) {
        const SeasonCounts counts = countSeason(archive.season);
        // The complete flag travels along, so a running season's average covers only its games so
        // far.
        league.seasons.push_back({.year = archive.year,
                                  .label = archive.label,
                                  .goals = counts.goals,
                                  .games = counts.games,
                                  .complete = archive.complete});
    });
    return league;
}

} // namespace torvio::alltime
