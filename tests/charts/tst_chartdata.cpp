// The data of every chart comes from the functions the lists use: a curve
// and its placements grid, a club's history and its list of placements,
// the league's goals and its list can never disagree.
#include "common/CliRun.h"
#include "common/Seasons.h"
#include "season/DataFolder.h"
#include "stats/alltime/AllTimeCharts.h"
#include "stats/season/SeasonCharts.h"
#include "text/FixedWidth.h"

#include <QRegularExpression>
#include <QTest>

using namespace torvio;

namespace {

// Adjacent string literals join at compile time, so this is the Daten folder under TORVIO_DATA;
// every torvio-cli run and every DataFolder here reads these same files, so both sides of each
// comparison start from one source.
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");

// The places a placements grid of torvio-cli marks, matchday by matchday.
std::vector<int> placesPrinted(const QString& out)
{
    // Skipping empty parts drops the trailing newline's empty piece, so the index p counts printed
    // lines only; a blank line inside the grid would shift every place below it by one.
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Entry m-1 holds the place of matchday m, or 0 where no row marked that matchday.
    std::vector<int> places;
    // line 0: the caption, line 1: the matchdays, then one line per place
    for (qsizetype p = 2; p < lines.size(); ++p) {
        // Cell 0 is the row's label; cells 1 onwards are matchdays 1 onwards.
        const QStringList cells = lines[p].split(QLatin1Char('\t'));
        // The vector only ever grows, to the widest row so far, and new entries start at 0; split
        // always returns at least one cell, so cells.size() - 1 cannot wrap below zero.
        places.resize(std::max<size_t>(places.size(), cells.size() - 1), 0);
        for (qsizetype m = 1; m < cells.size(); ++m) {
            // Any non-empty cell marks the club on that matchday. Row p stands for place p - 1, so
            // the first place row (p = 2) gives place 1; if two rows marked one matchday, the
            // later row's place would win.
            if (!cells[m].isEmpty())
                places[m - 1] = int(p - 1);
        }
    }
    // Trailing zeros are matchdays no row marked, that is, unplayed ones; dropping them makes the
    // length the last played matchday, which the curve's length is compared against.
    while (!places.empty() && places.back() == 0)
        places.pop_back();
    return places;
}

} // namespace

// Each slot takes data from the chart functions and holds it against what torvio-cli prints for
// the matching list, so a chart and its list cannot drift apart.
class TestChartData : public QObject
{
    Q_OBJECT
private slots:
    // The rows span different club counts (16 and 18) and both point rules, plus the latest
    // complete season.
    void curvesEqualPrintedPlacements_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("2012/13") << "Liga2012.13";
        QTest::newRow("1963/64, 16 clubs, 2-point rule") << "Liga1963.64";
        QTest::newRow("1965/66, 18 clubs") << "Liga1965.66";
        QTest::newRow("2024/25") << "Liga2024.25";
    }
    void curvesEqualPrintedPlacements()
    {
        QFETCH(QString, file);
        const Season season = shippedSeason(file);
        std::vector<int> all;
        // Team indices are 1-based, running 1 to teamCount, the same numbering team() and
        // teamIndexByShortName use.
        for (int i = 1; i <= season.teamCount(); ++i)
            all.push_back(i);
        const PositionCurves curves = positionCurves(season, all);
        QCOMPARE(int(curves.clubs.size()), season.teamCount());
        QCOMPARE(curves.lastMatchday, season.lastPlayedMatchday());
        // One CLI run per club: the placements grid for that club alone, parsed back into places
        // by placesPrinted.
        for (const PositionCurve& curve : curves.clubs) {
            const CliOutput printed =
                runCli({QStringLiteral("seasonstat"), QStringLiteral("--data"), kData, file,
                        QStringLiteral("placements"), QStringLiteral("--team"),
                        season.team(curve.team).shortName});
            QCOMPARE(printed.status, 0);
            QCOMPARE(curve.places, placesPrinted(printed.out));
            // The length check also pins the trimming in placesPrinted: the curve ends on the last
            // played matchday, not on the last scheduled one.
            QCOMPARE(int(curve.places.size()), curves.lastMatchday);
        }
    }

    void bayernLeadsEveryMatchdayOf2012()
    {
        const Season season = shippedSeason(QStringLiteral("Liga2012.13"));
        const int bayern = season.teamIndexByShortName(QStringLiteral("FCB"));
        QVERIFY(bayern > 0);
        const PositionCurves curves = positionCurves(season, {bayern});
        QCOMPARE(curves.clubs.front().longName, QStringLiteral("FC Bayern München"));
        // 34 matchdays of an 18-club season, each at place 1.
        QCOMPARE(curves.clubs.front().places, std::vector<int>(34, 1));
        QCOMPARE(curves.teamCount, 18);
        // With 18 clubs, places 17 and 18 are the relegation places.
        QCOMPARE(curves.relegatedFrom, 17); // two go down directly
    }

    // The bars add up to the total of the report; unplayed matchdays are −1.
    void matchdayGoalsEqualReport()
    {
        const Season season = shippedSeason(QStringLiteral("Liga2012.13"));
        const MatchdayGoalsChart chart = matchdayGoalsChart(season);
        // 18 clubs give 2 × (18 - 1) = 34 matchdays.
        QCOMPARE(int(chart.goals.size()), 34);
        int sum = 0;
        for (int g : chart.goals)
            sum += g;
        QCOMPARE(sum, chart.total);
        const CliOutput printed =
            runCli({QStringLiteral("seasonstat"), QStringLiteral("--data"), kData,
                    QStringLiteral("Liga2012.13"), QStringLiteral("goals-per-matchday")});
        // Each bar line is the matchday number, "SpTg:", a bar drawn from o, O, . or > characters,
        // and the goal count; the multiline option lets ^ and $ match at every line.
        const QRegularExpression bar(QStringLiteral("^ *(\\d+)\\. SpTg: [oO.>]+ *(\\d+)$"),
                                     QRegularExpression::MultilineOption);
        std::vector<int> printedGoals;
        for (auto it = bar.globalMatch(printed.out); it.hasNext();) {
            const auto match = it.next();
            // Bars must come in matchday order starting at 1 with no gap, so the printed list
            // lines up index by index with chart.goals.
            QCOMPARE(match.captured(1).toInt(), int(printedGoals.size()) + 1);
            printedGoals.push_back(match.captured(2).toInt());
        }
        QCOMPARE(printedGoals, chart.goals);
        const auto totals =
            QRegularExpression(QStringLiteral("Gesamt +: +(\\d+) Tore in *(\\d+) Spielen"))
                .match(printed.out);
        QVERIFY(totals.hasMatch());
        QCOMPARE(totals.captured(1).toInt(), chart.total);
        QCOMPARE(totals.captured(2).toInt(), chart.games);
        // 18 clubs play 18 × 17 = 306 games.
        QCOMPARE(chart.games, 306);
        QCOMPARE(chart.matchdaysPlayed, 34);
    }

    // A club's history holds the places of its list of placements (kind 38),
    // and the league's goals the averages of kind 34.
    void allTimeDataEqualsLists()
    {
        const DataFolder folder(kData);
        const alltime::ClubHistory history =
            alltime::clubHistory(folder, 2024, QStringLiteral("FCB"));
        const CliOutput listed =
            runCli({QStringLiteral("alltime"), QStringLiteral("--data"), kData,
                    QStringLiteral("38"), QStringLiteral("--team"), QStringLiteral("FCB"),
                    QStringLiteral("--last-year"), QStringLiteral("2024")});
        QCOMPARE(listed.status, 0);
        // Two alternatives: a placed season fills groups 1 and 2; an absent one (" - ") fills only
        // group 3. Joining groups 1 and 3 yields the one label, and the empty group 2 gives
        // toInt() 0, e.g. "Saison 1963.64:  - " becomes ("1963.64", 0).
        const QRegularExpression placeLine(QStringLiteral(
            "^Saison (\\d{4}\\.\\d\\d): +(\\d+)\\. Platz|^Saison (\\d{4}\\.\\d\\d):  - "));
        std::vector<std::pair<QString, int>> fromList, fromHistory;
        for (const QString& line : listed.out.split(QLatin1Char('\n'))) {
            const auto match = placeLine.match(line);
            if (match.hasMatch())
                fromList.emplace_back(match.captured(1) + match.captured(3),
                                      match.captured(2).toInt());
        }
        for (const alltime::ClubSeason& s : history.seasons)
            fromHistory.emplace_back(s.label, s.place);
        QCOMPARE(fromHistory, fromList);
        QCOMPARE(history.seasons.front().place, 0); // not in the league in 1963/64
        // Seasons start at 1963/64, so index 49 is 1963 + 49 = 2012, the 2012/13 season.
        QCOMPARE(history.seasons[49].label, QStringLiteral("2012.13"));
        QCOMPARE(history.seasons[49].place, 1);
        QCOMPARE(history.seasons[49].overall.points, 91);

        const alltime::LeagueGoals league = alltime::leagueGoals(folder, 2024);
        // One entry per season from 1963 to 2024, which makes 62.
        QCOMPARE(int(league.seasons.size()), 2024 - 1963 + 1);
        const CliOutput averages =
            runCli({QStringLiteral("alltime"), QStringLiteral("--data"), kData,
                    QStringLiteral("34"), QStringLiteral("--last-year"), QStringLiteral("2024")});
        for (const alltime::SeasonGoals& s : league.seasons) {
            // The average with a comma decimal, cut to four characters as the list line shows it.
            const QString shown = shortDecimal(s.perGame(), QLatin1Char(',')).left(4);
            // The label is followed by a colon and four spaces in each list line.
            QVERIFY2(averages.out.contains(QStringLiteral("Saison ") + s.label +
                                           QStringLiteral(":    ") + shown),
                     qPrintable(s.label));
        }
    }

    // The goals per game of kind 34 and of its chart are those of the season
    // statistics: the season's goals in the games played, a running season's
    // too, whose line says that it is running.
    void goalsPerGameEqualSeasonStatistics()
    {
        const DataFolder folder(kData);
        const alltime::LeagueGoals league = alltime::leagueGoals(folder, 2025);
        // Up to 2025 includes the running 2025/26 season: 63 entries.
        QCOMPARE(int(league.seasons.size()), 2025 - 1963 + 1);
        const CliOutput listed =
            runCli({QStringLiteral("alltime"), QStringLiteral("--data"), kData,
                    QStringLiteral("34"), QStringLiteral("--last-year"), QStringLiteral("2025")});
        for (const alltime::SeasonGoals& s : league.seasons) {
            // Each label names a shipped season file as "Liga" plus the label.
            const Season season = shippedSeason(QStringLiteral("Liga") + s.label);
            const MatchdayGoalsChart report = matchdayGoalsChart(season);
            QCOMPARE(s.goals, report.total);
            QCOMPARE(s.games, report.games);
            // Complete means every pairing played twice, e.g. 18 clubs give 18 × 17 = 306 games.
            QCOMPARE(s.complete, report.games == season.teamCount() * (season.teamCount() - 1));
            // The whole expected line: a running season gets " (laufend)" before the colon, and
            // the goal total is padded to width 4.
            const QString line = QStringLiteral("Saison ") + s.label +
                                 (s.complete ? QString() : QStringLiteral(" (laufend)")) +
                                 QStringLiteral(":    ") +
                                 shortDecimal(report.perGame(), QLatin1Char(',')).left(4) +
                                 QStringLiteral("   Tore pro Spiel bei ") +
                                 paddedNumber(report.total, 4) +
                                 QStringLiteral(" Gesamt-Toren in  ") +
                                 QString::number(report.games) + QStringLiteral(" Spielen\n");
            QVERIFY2(listed.out.contains(line), qPrintable(line));
        }
        // The running 2025/26 season has 279 of its 306 games played so far.
        QCOMPARE(league.seasons.back().games, 279);
        QVERIFY(!league.seasons.back().complete);
    }
};

QTEST_GUILESS_MAIN(TestChartData)
#include "tst_chartdata.moc"
