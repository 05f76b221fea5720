// The season statistics on the shipped seasons: famous facts of the league,
// agreement with the main window's table, and every statistic of every
// season in a consistent shape.
#include "common/Seasons.h"
#include "stats/season/StatFixtures.h"

#include "season/DataFolder.h"
#include "standings/Table.h"
#include "stats/season/GoalReports.h"
#include "stats/season/Placements.h"
#include "stats/season/Runs.h"
#include "stats/season/SeasonStatCatalogue.h"

#include <QTest>

using namespace torvio;

class TestSeasonFacts : public QObject
{
    Q_OBJECT
private slots:
    void bayernLedEveryMatchdayOf2012()
    {
        const StatList list =
            std::get<StatList>(leaders(shippedSeason(QStringLiteral("Liga2012.13"))));
        QCOMPARE(list.rows.size(), size_t(34));
        for (const StatListRow& row : list.rows)
            QCOMPARE(row.cells[0], QStringLiteral("FC Bayern München"));
        QCOMPARE(list.rows.back().cells.mid(1),
                 (QStringList{"34. SpTg", "29", "4", "1", "98:18", "91"}));
    }

    void bayernWonNineteenInARowIn2013()
    {
        const QStringList lines =
            longestSeries(shippedSeason(QStringLiteral("Liga2013.14")), SeriesKind::Wins)
                .text.plainLines();
        QCOMPARE(lines.at(3),
                 QStringLiteral("FC Bayern München     19 Siege vom  9. - 27. Spieltag"));
    }

    void leverkusenUnbeatenThrough2023()
    {
        const StatList list =
            currentRuns(shippedSeason(QStringLiteral("Liga2023.24")), RunKind::NoDefeat);
        QCOMPARE(list.rows.front().cells,
                 (QStringList{"Bayer 04 Leverkusen", "34", "28", "6", "0", "89:24", "   90"}));
    }

    // Tasmania won on matchday 1 and next on matchday 33: the season as it
    // stood after matchday 32 shows the run of 31 games.
    void tasmaniaWithoutAWinIn1965()
    {
        Season s = shippedSeason(QStringLiteral("Liga1965.66"));
        for (int m = 33; m <= s.matchdayCount(); ++m)
            for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
        const StatList list = currentRuns(s, RunKind::NoWin);
        QCOMPARE(list.rows.front().cells.mid(0, 5),
                 (QStringList{"Tasmania 1900 Berlin", "31", "0", "4", "27"}));
    }

    void goalsOf1983()
    {
        const QStringList lines =
            std::get<TextReport>(goalsPerMatchday(shippedSeason(QStringLiteral("Liga1983.84"))))
                .text.plainLines();
        QVERIFY(lines.contains(QStringLiteral(" Gesamt      :  1097 Tore in 306 Spielen ")));
        QVERIFY(lines.contains(QStringLiteral(" Durchschnitt:  3.584 Tore pro Spiel ")));
    }

    // More games of six goals than 50: all of them stand.
    void sixtyGamesOfSixGoalsIn1973()
    {
        const QStringList lines =
            highestScoringGames(shippedSeason(QStringLiteral("Liga1973.74"))).text.plainLines();
        QCOMPARE(lines.size(), 3 + 59);
        QCOMPARE(lines.at(3),
                 QStringLiteral("12. Spieltag: 1. FC Kaiserslautern - FC Bayern München     7:4"));
    }

    // The leaders and placements rank as the main window's table does: in
    // 1963/64 the clubs level after matchday 1 are ordered by the goal
    // quotient, and Meidericher SV ends second.
    void oneRankingWithTheMainTable()
    {
        const Season s = shippedSeason(QStringLiteral("Liga1963.64"));
        const StatList list = std::get<StatList>(leaders(s));
        const Table first = computeTable(s, 1, 1, TableMode::Overall);
        QCOMPARE(list.rows.front().cells[0], first.rows.front().longName);
        const int msv = s.teamIndexByShortName(QStringLiteral("MSV"));
        QVERIFY(msv > 0);
        const PlacementGrid grid = std::get<PlacementGrid>(placements(s, msv));
        QCOMPARE(grid.positions.at(29), 2);
    }

    // Ranks, leaders and placements of four clubs after three matchdays,
    // counted by hand: level points part by goal difference, then goals.
    //   1: T1-T4 1:0, T3-T2 3:1   T3 3 (+2), T1 3 (+1), T4 0 (-1), T2 0 (-2)
    //   2: T3-T1 0:1, T4-T2 3:0   T1 6, T4 3 (+2, 3 goals), T3 3 (+1), T2 0
    //   3: T1-T2 0:0, T4-T3 1:2   T1 7, T3 6, T4 3, T2 1
    void ranksCountedByHand()
    {
        Season s = statSeason(4);
        setDay(s, 1, {QStringLiteral("1:0"), QStringLiteral("3:1")});
        setDay(s, 2, {QStringLiteral("0:1"), QStringLiteral("3:0")});
        setDay(s, 3, {QStringLiteral("0:0"), QStringLiteral("1:2")});
        const std::vector<std::vector<int>> expected = {{3, 1, 4, 2}, {1, 4, 3, 2}, {1, 3, 4, 2}};
        QCOMPARE(ranksAfterEachMatchday(s), expected);

        const auto rows = std::get<StatList>(leaders(s)).rows;
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].cells, (QStringList{"Team 3", "1. SpTg", "1", "0", "0", "3:1", "3"}));
        QCOMPARE(rows[1].cells, (QStringList{"Team 1", "2. SpTg", "2", "0", "0", "2:0", "6"}));
        QCOMPARE(rows[2].cells, (QStringList{"Team 1", "3. SpTg", "2", "1", "0", "2:0", "7"}));

        const PlacementGrid grid = std::get<PlacementGrid>(placements(s, 4));
        QCOMPARE(grid.positions, (std::vector<int>{3, 2, 3, 0, 0, 0}));
    }

    void everyStatisticOfEverySeason()
    {
        const DataFolder folder(QStringLiteral(TORVIO_DATA "/Daten"));
        for (const QString& name : folder.seasonFiles()) {
            const Season s = shippedSeason(name);
            const int n = s.teamCount();
            int games = 0;
            for (int m = 1; m <= s.matchdayCount(); ++m)
                for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                    games += !s.gameResult(g, m).isEmpty();
            for (const SeasonStatDef& def : seasonStatCatalogue()) {
                const SeasonStatResult result = def.compute(s, {1});
                QVERIFY2(!std::holds_alternative<StatMessage>(result) || games == 0,
                         qPrintable(name + QLatin1Char(' ') + def.command));
                if (const auto* list = std::get_if<StatList>(&result))
                    QCOMPARE(int(list->rows.size()),
                             def.command == QLatin1String("leaders") ? s.lastPlayedMatchday() : n);
                if (const auto* grid = std::get_if<PlacementGrid>(&result)) {
                    QCOMPARE(int(grid->rows().size()), n + 1);
                    QCOMPARE(int(grid->rows().front().size()), 2 * n - 1);
                }
            }
            // the distribution adds up to the games played
            const QStringList freq = resultFrequencies(s).text.plainLines();
            int sum = 0;
            for (const QString& line : freq.mid(freq.size() - 4, 3))
                sum += line.mid(22).trimmed().toInt();
            QCOMPARE(sum, games);
        }
    }
};

QTEST_GUILESS_MAIN(TestSeasonFacts)
#include "tst_seasonfacts.moc"
