/*
 * Holds a fixed table of twelve season statistics, each giving its command name, its panel, its
 * caption and a plain function pointer that computes it. seasonStatCatalogue exposes the table as
 * a span, and findSeasonStat looks an entry up by its command. The two templates and the
 * capture-free lambdas adapt each statistic's own function to the common SeasonStatFunction
 * signature.
 */
#include "stats/season/SeasonStatCatalogue.h"

#include "stats/season/GoalReports.h"
#include "stats/season/Placements.h"
#include "stats/season/Runs.h"

#include <array>

namespace torvio {

namespace {

// One instantiation per RunKind gives a distinct function whose address fits SeasonStatFunction;
// the choice is ignored.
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
    // The local static is built once, on the first call. Lambdas without captures convert to the
    // function pointer type. The captions keep their leading and trailing blanks.
    static const std::array<SeasonStatDef, 12> defs = {{
        {QStringLiteral("no-defeat"), P::List,
         QStringLiteral(" Aktuell am längsten ohne Niederlage "), &runs<RunKind::NoDefeat>},
        {QStringLiteral("no-win"), P::List, QStringLiteral(" Aktuell am längsten ohne Sieg "),
         &runs<RunKind::NoWin>},
        {QStringLiteral("no-goal-against"), P::List,
         QStringLiteral(" Aktuell am längsten ohne Gegentor "), &runs<RunKind::NoGoalAgainst>},
        {QStringLiteral("no-goal"), P::List, QStringLiteral(" Aktuell am längsten ohne Torerfolg "),
         &runs<RunKind::NoGoal>},
        {QStringLiteral("goals-per-matchday"), P::Text, QStringLiteral(" Tore pro Spieltag "),
         [](const Season& s, const SeasonStatChoice&) { return goalsPerMatchday(s); }},
        {QStringLiteral("result-frequency"), P::Text, QStringLiteral(" Ergebnishäufigkeit "),
         [](const Season& s, const SeasonStatChoice&) {
             // The explicit SeasonStatResult makes the lambda's return type the one the function
             // pointer type requires.
             return SeasonStatResult(resultFrequencies(s));
         }},
        {QStringLiteral("placements"), P::Placements,
         QStringLiteral(" Saison-Platzierungen einer Mannschaft "),
         [](const Season& s, const SeasonStatChoice& c) { return placements(s, c.team); }},
        {QStringLiteral("leaders"), P::List, QStringLiteral(" Tabellenführer "),
         [](const Season& s, const SeasonStatChoice&) { return leaders(s); }},
        {QStringLiteral("win-series"), P::Text, QStringLiteral(" Sieges-Serien "),
         &series<SeriesKind::Wins>},
        {QStringLiteral("draw-series"), P::Text, QStringLiteral(" Unentschieden-Serien "),
         &series<SeriesKind::Draws>},
        {QStringLiteral("defeat-series"), P::Text, QStringLiteral(" Niederlagen-Serien "),
         &series<SeriesKind::Defeats>},
        {QStringLiteral("highest-scoring"), P::Text, QStringLiteral(" Torreichste Spiele "),
         [](const Season& s, const SeasonStatChoice&) {
             return SeasonStatResult(highestScoringGames(s));
         }},
    }};
    // The reference is to the static array, so pointers handed out by findSeasonStat stay valid
    // for the rest of the run.
    return defs;
}

} // namespace

std::span<const SeasonStatDef> seasonStatCatalogue()
{
    return catalogue();
}

const SeasonStatDef* findSeasonStat(const QString& command)
{
    // A linear, exact and case-sensitive comparison; the first entry with that command wins.
    for (const SeasonStatDef& def : catalogue()) {
        if (def.command == command)
            return &def;
    }
    // Any command not in the table, the empty one included, gives nullptr.
    return nullptr;
}

} // namespace torvio
