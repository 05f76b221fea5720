#include "standings/Table.h"

#include "season/DataFolder.h"

#include <algorithm>

namespace torvio {

GoalRule goalRuleForStartYear(int startYear)
{
    return startYear <= 1968 ? GoalRule::Quotient : GoalRule::Difference;
}

std::optional<double> Block::quotient() const
{
    if (goalsFor > 0 && goalsAgainst > 0)
        return double(goalsFor) / double(goalsAgainst);
    if (goalsFor > 0)
        return double(goalsFor);
    if (goalsAgainst > 0)
        return 0.0;
    return std::nullopt;
}

long long Block::goalKey(GoalRule rule) const
{
    if (rule == GoalRule::Difference)
        return difference();
    if (goalsFor > 0 && goalsAgainst > 0) // round(100 F / A), half up, in integers
        return (200LL * goalsFor + goalsAgainst) / (2LL * goalsAgainst);
    if (goalsFor > 0)
        return 100LL * goalsFor;
    return 0;
}

namespace {

struct Tally
{
    Block home;
    Block away;
    QString curve;
};

void addOutcome(Block& block, int own, int other, int pointsPerWin)
{
    ++block.games;
    block.goalsFor += own;
    block.goalsAgainst += other;
    if (own > other) {
        ++block.wins;
        block.points += pointsPerWin;
    } else if (own == other) {
        ++block.draws;
        block.points += 1;
        block.minusPoints += pointsPerWin == 2 ? 1 : 0;
    } else {
        ++block.losses;
        block.minusPoints += pointsPerWin == 2 ? 2 : 0;
    }
}

QChar outcomeLetter(int own, int other, bool home)
{
    const char letter = own > other ? 's' : own == other ? 'u' : 'n';
    return home ? QChar(QLatin1Char(letter)) : QChar(QLatin1Char(letter)).toUpper();
}

// One pass of the computation: counters, totals and the ordering.
std::vector<StandingsRow> orderedRows(const Season& season, int first, int last, TableMode mode,
                                      GoalRule rule)
{
    const int n = season.teamCount();
    const int ppw = season.pointsPerWin == 2 ? 2 : 3;
    std::vector<Tally> tally(n + 1);
    for (Tally& t : tally)
        t.curve = QString(season.matchdayCount(), QLatin1Char('.'));

    const int from = std::max(first, 1);
    const int to = std::min(last, season.matchdayCount());
    for (int m = from; m <= to; ++m) {
        for (int g = 1; g <= season.gamesPerMatchday(); ++g) {
            const int h = season.homeTeam(g, m);
            const int a = season.awayTeam(g, m);
            if (h == 0 || a == 0 || h == a)
                continue;
            Score score;
            if (!parseResult(season.result(h, a), &score))
                continue;
            addOutcome(tally[h].home, score.home, score.away, ppw);
            addOutcome(tally[a].away, score.away, score.home, ppw);
            tally[h].curve[m - 1] = outcomeLetter(score.home, score.away, true);
            tally[a].curve[m - 1] = outcomeLetter(score.away, score.home, false);
        }
    }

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
        o.games = row.home.games + row.away.games;
        o.wins = row.home.wins + row.away.wins;
        o.draws = row.home.draws + row.away.draws;
        o.losses = row.home.losses + row.away.losses;
        o.goalsFor = row.home.goalsFor + row.away.goalsFor;
        o.goalsAgainst = row.home.goalsAgainst + row.away.goalsAgainst;
        o.points = row.home.points + row.away.points - t.deduction;
        o.minusPoints = row.home.minusPoints + row.away.minusPoints;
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
