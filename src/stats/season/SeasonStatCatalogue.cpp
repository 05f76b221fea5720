#include "stats/season/SeasonStatCatalogue.h"

#include "stats/season/GoalReports.h"
#include "stats/season/Placements.h"
#include "stats/season/Runs.h"

#include <array>

namespace torvio {

namespace {

template <RunKind kind> SeasonStatResult runs(const Season& s, const SeasonStatChoice&)
{
    return currentRuns(s, kind);
}

template <SeriesKind kind> SeasonStatResult series(const Season& s, const SeasonStatChoice&)
{
    return longestSeries(s, kind);
}

const std::array<SeasonStatDef, 12>& catalogue()
{
    using P = StatPanel;
    static const std::array<SeasonStatDef, 12> defs = {{
        {"cmdohneNied", QStringLiteral("Am längsten ohne Niederlage"), QString(), P::List,
         QStringLiteral(" Aktuell am längsten ohne Niederlage "), QStringLiteral("no-defeat"), 1,
         &runs<RunKind::NoDefeat>},
        {"cmdOhneSieg", QStringLiteral("Am längsten ohne Sieg"), QString(), P::List,
         QStringLiteral(" Aktuell am längsten ohne Sieg "), QStringLiteral("no-win"), 2,
         &runs<RunKind::NoWin>},
        {"cmdOhneGegentor", QStringLiteral("Am längsten ohne Gegentor"), QString(), P::List,
         QStringLiteral(" Aktuell am längsten ohne Gegentor "), QStringLiteral("no-goal-against"),
         3, &runs<RunKind::NoGoalAgainst>},
        {"cmdOhneTorerfolg", QStringLiteral("Am längsten ohne Torerfolg"), QString(), P::List,
         QStringLiteral(" Aktuell am längsten ohne Torerfolg "), QStringLiteral("no-goal"), 4,
         &runs<RunKind::NoGoal>},
        {"cmdToreSpt", QStringLiteral("Tore pro Spieltag"), QString(), P::Text,
         QStringLiteral(" Tore pro Spieltag "), QStringLiteral("goals-per-matchday"), 0,
         [](const Season& s, const SeasonStatChoice&) { return goalsPerMatchday(s); }},
        {"cmdErgHaeufigkeit", QStringLiteral("Ergebnis-Statistik"), QString(), P::Text,
         QStringLiteral(" Ergebnishäufigkeit "), QStringLiteral("result-frequency"), 0,
         [](const Season& s, const SeasonStatChoice&) {
             return SeasonStatResult(resultFrequencies(s));
         }},
        {"cmdPlatzierungen", QStringLiteral("Mannschafts-Platzierungen"), QString(), P::Placements,
         QStringLiteral(" Saison-Platzierungen einer Mannschaft "), QStringLiteral("placements"), 7,
         [](const Season& s, const SeasonStatChoice& c) { return placements(s, c.team); }},
        {"cmdTabFuehrer", QStringLiteral("Tabellenführer"),
         QStringLiteral(" Alle Tabellenführer der Saison "), P::List,
         QStringLiteral(" Tabellenführer "), QStringLiteral("leaders"), 8,
         [](const Season& s, const SeasonStatChoice&) { return leaders(s); }},
        {"cmdSiegesserien", QStringLiteral("Sieges-Serien"), QString(), P::Text,
         QStringLiteral(" Sieges-Serien "), QStringLiteral("win-series"), 0,
         &series<SeriesKind::Wins>},
        {"cmdUESerien", QStringLiteral("Unentschieden-Serien"), QString(), P::Text,
         QStringLiteral(" Unentschieden-Serien "), QStringLiteral("draw-series"), 0,
         &series<SeriesKind::Draws>},
        {"cmdNiederlagenserien", QStringLiteral("Niederlagen-Serien"), QString(), P::Text,
         QStringLiteral(" Niederlagen-Serien "), QStringLiteral("defeat-series"), 0,
         &series<SeriesKind::Defeats>},
        {"cmdTorrSpiele", QStringLiteral("Torreichste Spiele"), QString(), P::Text,
         QStringLiteral(" Torreichste Spiele "), QStringLiteral("highest-scoring"), 0,
         [](const Season& s, const SeasonStatChoice&) {
             return SeasonStatResult(highestScoringGames(s));
         }},
    }};
    return defs;
}

} // namespace

std::span<const SeasonStatDef> seasonStatCatalogue()
{
    return catalogue();
}

const SeasonStatDef* findSeasonStat(const QString& command)
{
    for (const SeasonStatDef& def : catalogue()) {
        if (def.command == command)
            return &def;
    }
    return nullptr;
}

} // namespace torvio
