/*
 * Builds two streak reports. currentRuns feeds every counted game, newest first, through countGame
 * into one RunTally per club. A tally stops counting at the first game that breaks its run, and
 * nothing reopens it, so only the latest unbroken stretch is summed. The tallies are then turned
 * into rows and sorted. longestSeries writes one outcome letter per matchday for each club and
 * scans for that club's longest stretch of the chosen letter.
 */
#include "stats/season/Runs.h"

#include "standings/GameWalk.h"
#include "stats/season/ReportSort.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

#include <algorithm>
#include <tuple>

namespace torvio {

namespace {

struct RunTally
{
    // This flag is cleared by the first game, going backwards, that breaks the run. Afterwards the
    // club's counts are frozen.
    bool active = true;
    int homeWins = 0, awayWins = 0;
    int homeDraws = 0, awayDraws = 0;
    int homeDefeats = 0, awayDefeats = 0;
    int homeFor = 0, homeAgainst = 0;
    int awayFor = 0, awayAgainst = 0;

    void homeGame(int hg, int ag)
    {
        homeFor += hg;
        homeAgainst += ag;
    }
    // The club is the away side here, so its goals are ag and its goals against are hg.
    void awayGame(int hg, int ag)
    {
        awayFor += ag;
        awayAgainst += hg;
    }
};

// A draw extends both clubs' runs in every kind. The goal-based kinds reach this only on 0:0 and
// pass zeros.
void countDraw(RunTally& home, RunTally& away, int hg, int ag)
{
    if (home.active) {
        ++home.homeDraws;
        home.homeGame(hg, ag);
    }
    if (away.active) {
        ++away.awayDraws;
        away.awayGame(hg, ag);
    }
}

void countGame(RunKind kind, RunTally& home, RunTally& away, int hg, int ag)
{
    switch (kind) {
    case RunKind::NoDefeat:
        // A home win continues the home club's unbeaten run and ends the away club's. The game
        // that ends a run is not counted in it.
        if (hg > ag) {
            if (home.active) {
                ++home.homeWins;
                home.homeGame(hg, ag);
            }
            away.active = false;
        } else if (hg == ag) {
            countDraw(home, away, hg, ag);
        } else {
            if (away.active) {
                ++away.awayWins;
                away.awayGame(hg, ag);
            }
            home.active = false;
        }
        break;
    case RunKind::NoWin:
        if (hg > ag) {
            if (away.active) {
                ++away.awayDefeats;
                away.awayGame(hg, ag);
            }
            home.active = false;
        } else if (hg == ag) {
            countDraw(home, away, hg, ag);
        } else {
            if (home.active) {
                ++home.homeDefeats;
                home.homeGame(hg, ag);
            }
            away.active = false;
        }
        break;
    // A club's run ends once it concedes, so home goals end the away club's run and away goals end
    // the home club's. For 2:0, the home club adds a win with 2 goals for and none against, while
    // the away club stops. For 1:1, both stop and nothing is counted.
    case RunKind::NoGoalAgainst:
        if (hg > 0)
            away.active = false;
        if (ag > 0)
            home.active = false;
        if (hg > 0 && ag > 0)
            break;
        if (hg > ag) {
            if (home.active) {
                ++home.homeWins;
                home.homeFor += hg;
            }
        } else if (hg == ag) {
            countDraw(home, away, 0, 0);
        } else if (away.active) {
            ++away.awayWins;
            away.awayFor += ag;
        }
        break;
    // Mirrors the case above: a club's run ends once it scores. For 0:3, the home club adds a
    // defeat with 3 against, and the away club stops.
    case RunKind::NoGoal:
        if (hg > 0)
            home.active = false;
        if (ag > 0)
            away.active = false;
        if (hg > 0 && ag > 0)
            break;
        if (hg < ag) {
            if (home.active) {
                ++home.homeDefeats;
                home.homeAgainst += ag;
            }
        } else if (hg == ag) {
            countDraw(home, away, 0, 0);
        } else if (away.active) {
            ++away.awayDefeats;
            away.awayAgainst += hg;
        }
        break;
    }
}

} // namespace

StatList currentRuns(const Season& season, RunKind kind)
{
    const int n = season.teamCount();
    // Tallies are indexed by team number 1 … n. Slot 0 stays unused.
    std::vector<RunTally> tally(n + 1);
    // Backwards from the latest game: a club plays once per matchday, so the
    // order within a matchday does not matter.
    const std::vector<SeasonGame> games = countedGames(season);
    for (auto game = games.rbegin(); game != games.rend(); ++game)
        countGame(kind, tally[game->home], tally[game->away], game->score.home, game->score.away);

    struct Keyed
    {
        StatListRow row;
        std::tuple<int, int, int, int> key; // games, points, difference, goals
    };
    std::vector<Keyed> keyed;
    const bool twoPoint = season.pointsPerWin == 2;
    const QString favourite = season.favouriteLong();
    for (int i = 1; i <= n; ++i) {
        const RunTally& t = tally[i];
        const int wins = t.homeWins + t.awayWins;
        const int draws = t.homeDraws + t.awayDraws;
        const int defeats = t.homeDefeats + t.awayDefeats;
        const int games = wins + draws + defeats;
        const int goalsFor = t.homeFor + t.awayFor;
        const int goalsAgainst = t.homeAgainst + t.awayAgainst;
        // The second figure is the two-point system's minus points. With 5 wins, 2 draws and 1
        // defeat, a two-point season shows 12:4 and a three-point season shows 17.
        const int points = (twoPoint ? 2 : 3) * wins + draws;
        const int minus = draws + 2 * defeats;
        StatListRow row;
        row.cells = {season.team(i).longName,
                     QString::number(games),
                     QString::number(wins),
                     QString::number(draws),
                     QString::number(defeats),
                     QStringLiteral("%1:%2").arg(goalsFor).arg(goalsAgainst),
                     twoPoint ? QStringLiteral("  ") + paddedNumber(points, 2) + QLatin1Char(':') +
                                    paddedNumber(minus, 2)
                              : QStringLiteral("   ") + paddedNumber(points, 2)};
        // The 2000 offset lifts a negative goal difference into a positive four-digit field, so −3
        // becomes 1997. This keeps the concatenated fields comparable as text in the same order as
        // the numbers.
        row.sortKey = zeroPadded(games, 4) + zeroPadded(points, 4) +
                      zeroPadded(2000 + goalsFor - goalsAgainst, 4) + zeroPadded(goalsFor, 4);
        row.boldGames = true;
        row.favourite = !favourite.isEmpty() && row.cells[0] == favourite;
        row.grey = games == 0;
        keyed.push_back({row, {games, points, goalsFor - goalsAgainst, goalsFor}});
    }
    // The tuple compares games, then points, then difference, then goals. The stable sort keeps
    // team order for full ties.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    StatList list;
    for (Keyed& k : keyed)
        list.rows.push_back(std::move(k.row));
    return list;
}

namespace {

const QString kHyphens60 = repeated('-', 60);

} // namespace

TextReport longestSeries(const Season& season, SeriesKind kind)
{
    const int n = season.teamCount();
    const int days = season.matchdayCount();
    // There is one character per scheduled matchday. A dash remains wherever the club has no
    // counted result. Slot 0 is unused.
    std::vector<QString> series(n + 1, QString(days, QLatin1Char('-')));
    forEachCountedGame(season, [&](const SeasonGame& game) {
        const Score& s = game.score;
        const int m = game.matchday;
        series[game.home][m - 1] = QLatin1Char(outcomeLetter(homeOutcome(s)));
        series[game.away][m - 1] = QLatin1Char(outcomeLetter(awayOutcome(s)));
    });
    const QChar letter = QLatin1Char(outcomeLetter(kind == SeriesKind::Wins    ? GameOutcome::Win
                                                   : kind == SeriesKind::Draws ? GameOutcome::Draw
                                                                               : GameOutcome::Defeat));
    const QString word = kind == SeriesKind::Wins    ? QStringLiteral(" Siege ")
                         : kind == SeriesKind::Draws ? QStringLiteral(" Unentschieden ")
                                                     : QStringLiteral(" Niederlagen ");

    struct Line
    {
        int length = 0;
        QString text;
    };
    std::vector<Line> lines(n);
    int withSeries = 0;
    for (int i = 1; i <= n; ++i) {
        // The longest run of the letter; the earliest of equally long ones.
        int best = 0, bestStart = 0;
        // Example with the letter S and the series "SSUSSS-": the first run has length 2 and
        // starts at matchday 1. The second run, starting at index 3, is longer (3), so bestStart
        // becomes 4 and the line reads "04. - 06.".
        for (int pos = 0; pos < days;) {
            if (series[i][pos] != letter) {
                ++pos;
                continue;
            }
            int end = pos;
            while (end < days && series[i][end] == letter)
                ++end;
            if (end - pos > best) {
                best = end - pos;
                bestStart = pos + 1;
            }
            pos = end;
        }
        // Clubs below three keep a default entry of length 0 and empty text.
        if (best < 3)
            continue;
        ++withSeries;
        lines[i - 1] = {best, leftIn(season.team(i).longName, kNameColumn) + QStringLiteral("  ") +
                                  paddedNumber(best, 2) + word + QStringLiteral("vom ") +
                                  paddedNumber(bestStart, 2) + QStringLiteral(". - ") +
                                  paddedNumber(bestStart + best - 1, 2) +
                                  QStringLiteral(". Spieltag")};
    }
    // Entries of length 0 sort after every real series.
    sortDescending(lines, [](const Line& l) { return l.length; });

    TextReport report;
    report.fontFamily = QStringLiteral("Courier");
    report.pointSize = 12;
    report.indented = true;
    TextStyle bold;
    bold.bold = true;
    StyledText& text = report.text;
    text.addLine(QStringLiteral(" "));
    text.addLine(QStringLiteral("Die meisten") + word + QStringLiteral("in Serie "), bold);
    text.addLine(kHyphens60);
    // When no club reaches three, a note replaces the list.
    if (withSeries == 0) {
        text.addLine(QStringLiteral(" "));
        text.addLine(QStringLiteral("Keine Mannschaft hat (bislang)"));
        text.addLine(QStringLiteral("mindestens 3 ") + word);
    } else {
        for (const Line& l : lines)
            text.addLine(l.text);
    }
    // The favourite club's name is highlighted in the form shownName gives it, ignoring case.
    text.highlight(shownName(season.favouriteLong()), true, std::nullopt, Qt::CaseInsensitive);
    return report;
}

} // namespace torvio
