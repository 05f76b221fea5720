/*
 * Computes the standings from the counted games. gamesInRange collects them once in matchday
 * order, and orderedRows folds them into home and away blocks, sums the blocks, applies deductions
 * and sorts. computeTable runs orderedRows twice on the same games: once cut at last − 1 for the
 * earlier ranks and once at last for the table itself. It then joins the two passes by team index.
 * Because rows are sorted, the team index, not the row's position, ties a row to its club.
 */
#include "standings/Table.h"

#include "season/DataFolder.h"
#include "standings/GameWalk.h"

#include <algorithm>

namespace torvio {

namespace {

// One pass of the computation over the counted games up to matchday last:
// counters, totals and the ordering. Names and form curves only for a table
// that is shown (withText); the table before the last matchday gives ranks.
std::vector<StandingsRow> orderedRows(const Season& season, const std::vector<SeasonGame>& games,
                                      int last, TableMode mode, GoalRule rule, bool withText)
{
    const int n = season.teamCount();
    // Any value other than 2 counts as the three-point rule.
    const int ppw = season.pointsPerWin == 2 ? 2 : 3;
    std::vector<StandingsRow> rows(static_cast<size_t>(n));
    // Indexed by team, with slot 0 unused. Each pointer points into its row's curve buffer and is
    // written only in the game loop, before the sort moves the rows.
    std::vector<QChar*> curves(size_t(n) + 1, nullptr);
    for (int i = 1; i <= n; ++i) {
        StandingsRow& row = rows[size_t(i - 1)];
        row.team = i;
        if (withText) {
            row.formCurve = QString(season.matchdayCount(), QLatin1Char('.'));
            curves[size_t(i)] = row.formCurve.data();
        }
    }
    for (const SeasonGame& game : games) {
        // The games come in matchday order, so the first game past last ends the pass. This lets
        // one game list serve both passes of computeTable.
        if (game.matchday > last)
            break;
        const Score& score = game.score;
        // A game counts into the home block of the home club and the away block of the away club.
        // The arguments are own goals, conceded goals and points per win.
        rows[size_t(game.home - 1)].home.addGame(score.home, score.away, ppw);
        rows[size_t(game.away - 1)].away.addGame(score.away, score.home, ppw);
        if (withText) {
            // home games in lower case, away games in capitals
            curves[size_t(game.home)][game.matchday - 1] =
                QLatin1Char(outcomeLetter(homeOutcome(score), true));
            curves[size_t(game.away)][game.matchday - 1] =
                QLatin1Char(outcomeLetter(awayOutcome(score)));
        }
    }
    for (StandingsRow& row : rows) {
        const Team& t = season.team(row.team);
        // The Home and Away modes clear the other block before the sum, so overall then holds only
        // home games or only away games.
        if (mode == TableMode::Home)
            row.away = Block{};
        else if (mode == TableMode::Away)
            row.home = Block{};
        Block& o = row.overall;
        o = row.home + row.away;
        // A deduction is taken from the summed points, so 40 points with a deduction of 3 give 37.
        // A deduction of 99 instead sets both points and minus points to 0.
        o.points -= t.deduction;
        if (t.deduction == 99) {
            o.points = 0;
            o.minusPoints = 0;
        }
        row.deduction = t.deduction;
        if (withText) {
            row.marker = t.marker;
            row.shortName = t.shortName;
            row.longName = t.longName;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [rule](const StandingsRow& a, const StandingsRow& b) {
        if (a.overall.points != b.overall.points)
            return a.overall.points > b.overall.points;
        const long long ka = a.overall.goalKey(rule);
        const long long kb = b.overall.goalKey(rule);
        if (ka != kb)
            return ka > kb;
        return a.overall.goalsFor > b.overall.goalsFor;
    });
    // After the sort, each rank is simply the row's position, 1 … n.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].rank = int(i) + 1;
    return rows;
}

// The counted games of matchdays first … last in matchday order.
std::vector<SeasonGame> gamesInRange(const Season& season, int first, int last)
{
    std::vector<SeasonGame> games;
    // Reserves room for a whole season's slots, the most any range can hold.
    games.reserve(size_t(season.matchdayCount()) * size_t(season.gamesPerMatchday()));
    forEachCountedGame(season, first, last, [&](const SeasonGame& game) { games.push_back(game); });
    return games;
}

} // namespace

std::vector<StandingsRow> orderedTableRows(const Season& season, int first, int last,
                                           TableMode mode)
{
    // This path runs a single pass and computes no earlier ranks.
    return orderedRows(season, gamesInRange(season, first == 0 ? 1 : first, last), last, mode,
                       goalRuleForStartYear(season.startYear()), true);
}

Table computeTable(const Season& season, int first, int last, TableMode mode)
{
    Table table;
    table.first = first == 0 ? 1 : first;
    table.last = last;
    table.mode = mode;
    table.pointsPerWin = season.pointsPerWin == 2 ? 2 : 3;
    table.goalRule = goalRuleForStartYear(season.startYear());

    // One walk serves both the table and the one before its last matchday:
    // the games come in matchday order.
    const std::vector<SeasonGame> games = gamesInRange(season, table.first, last);
    std::vector<int> earlierRank;
    // An earlier table exists only from matchday 2 on. With last of 1 or less, every lastPlacement
    // stays empty.
    if (last > 1) {
        const auto earlier = orderedRows(season, games, last - 1, mode, table.goalRule, false);
        // Indexed by team, sized n + 1 with slot 0 unused.
        earlierRank.assign(season.teamCount() + 1, 0);
        for (const StandingsRow& row : earlier)
            earlierRank[row.team] = row.rank;
    }
    table.rows = orderedRows(season, games, last, mode, table.goalRule, true);
    if (!earlierRank.empty()) {
        for (StandingsRow& row : table.rows)
            row.lastPlacement = earlierRank[row.team];
    }
    return table;
}

// Keeps each character of curve that is not in letters, dots included.
static QString withoutLetters(const QString& curve, QLatin1StringView letters)
{
    QString out;
    for (QChar c : curve) {
        if (!letters.contains(c))
            out += c;
    }
    return out;
}

QString homeCurve(const QString& fullCurve)
{
    return withoutLetters(fullCurve, QLatin1StringView("SUN"));
}

QString awayCurve(const QString& fullCurve)
{
    return withoutLetters(fullCurve, QLatin1StringView("sun"));
}

} // namespace torvio
