#include "standings/Table.h"

#include "season/DataFolder.h"
#include "standings/GameWalk.h"

#include <algorithm>

namespace torvio {

namespace {

struct Tally
{
    Block home;
    Block away;
    QString curve;
};

// One pass of the computation: counters, totals and the ordering.
std::vector<StandingsRow> orderedRows(const Season& season, int first, int last, TableMode mode,
                                      GoalRule rule)
{
    const int n = season.teamCount();
    const int ppw = season.pointsPerWin == 2 ? 2 : 3;
    std::vector<Tally> tally(n + 1);
    for (Tally& t : tally)
        t.curve = QString(season.matchdayCount(), QLatin1Char('.'));

    forEachCountedGame(season, first, last, [&](const SeasonGame& game) {
        const Score& score = game.score;
        tally[game.home].home.addGame(score.home, score.away, ppw);
        tally[game.away].away.addGame(score.away, score.home, ppw);
        // home games in lower case, away games in capitals
        tally[game.home].curve[game.matchday - 1] = QLatin1Char(outcomeLetter(homeOutcome(score), true));
        tally[game.away].curve[game.matchday - 1] = QLatin1Char(outcomeLetter(awayOutcome(score)));
    });

    std::vector<StandingsRow> rows;
    rows.reserve(n);
    for (int i = 1; i <= n; ++i) {
        const Team& t = season.team(i);
        StandingsRow row;
        row.team = i;
        row.home = tally[i].home;
        row.away = tally[i].away;
        if (mode == TableMode::Home)
            row.away = Block{};
        else if (mode == TableMode::Away)
            row.home = Block{};
        Block& o = row.overall;
        o = row.home + row.away;
        o.points -= t.deduction;
        if (t.deduction == 99) {
            o.points = 0;
            o.minusPoints = 0;
        }
        row.deduction = t.deduction;
        row.marker = t.marker;
        row.shortName = t.shortName;
        row.longName = t.longName;
        row.formCurve = tally[i].curve;
        rows.push_back(std::move(row));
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
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].rank = int(i) + 1;
    return rows;
}

} // namespace

Table computeTable(const Season& season, int first, int last, TableMode mode)
{
    Table table;
    table.first = first == 0 ? 1 : first;
    table.last = last;
    table.mode = mode;
    table.pointsPerWin = season.pointsPerWin == 2 ? 2 : 3;
    table.goalRule = goalRuleForStartYear(season.startYear());

    std::vector<int> earlierRank;
    if (last > 1) {
        const auto earlier = orderedRows(season, table.first, last - 1, mode, table.goalRule);
        earlierRank.assign(season.teamCount() + 1, 0);
        for (const StandingsRow& row : earlier)
            earlierRank[row.team] = row.rank;
    }
    table.rows = orderedRows(season, table.first, last, mode, table.goalRule);
    if (!earlierRank.empty()) {
        for (StandingsRow& row : table.rows)
            row.lastPlacement = earlierRank[row.team];
    }
    return table;
}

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
