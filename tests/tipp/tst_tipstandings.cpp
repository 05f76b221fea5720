#include "common/Seasons.h"
#include "export/TipExports.h"
#include "tipp/TipMatchday.h"
#include "tipp/TipStandings.h"

#include <QTest>

using namespace torvio;

Q_DECLARE_METATYPE(torvio::TipRule)

namespace {

// Four clubs; matchday 1 played (2:1, 0:0), matchday 2 half played (1:3,
// open).
Season season()
{
    Season s = roundRobin(4, QStringLiteral("Liga2000.01"), 3);
    const QStringList results[] = {{QStringLiteral("2:1"), QStringLiteral("0:0")},
                                   {QStringLiteral("1:3"), QString()}};
    for (int m = 1; m <= 2; ++m) {
        for (int g = 1; g <= 2; ++g)
            s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), results[m - 1][g - 1]);
    }
    return s;
}

// A, B, C and D, who tips as B does. Per game: A, B, C.
//   1/1 (2:1): 2:1 exact, 1:0 difference, 3:0 tendency
//   1/2 (0:0): 1:1 difference (another draw), 0:0 exact, none
//   2/1 (1:3): 0:2 difference, 2:0 wrong, 1:3 exact
//   2/2 (open): 1:0, 1:0, 2:2 none of them counts
TipRound round(const Season& s, TipRule rule)
{
    TipRound r;
    r.rule = rule;
    for (const char* name : {"A", "B", "C", "D"})
        r.addPlayer(QLatin1String(name));
    const char* tips[2][2][3] = {{{"2:1", "1:0", "3:0"}, {"1:1", "0:0", ""}},
                                 {{"0:2", "2:0", "1:3"}, {"1:0", "1:0", "2:2"}}};
    for (int m = 1; m <= 2; ++m) {
        for (int g = 1; g <= 2; ++g) {
            const QString home = s.team(s.homeTeam(g, m)).shortName;
            const QString away = s.team(s.awayTeam(g, m)).shortName;
            for (int p = 0; p < 3; ++p)
                r.setTip(m, home, away, p, QLatin1String(tips[m - 1][g - 1][p]));
            r.setTip(m, home, away, 3, QLatin1String(tips[m - 1][g - 1][1]));
        }
    }
    return r;
}

// "rank name points exact difference tendency tips | points per matchday"
QStringList lines(const TipStandings& standings)
{
    QStringList out;
    for (const TipStandingsRow& row : standings.rows) {
        QStringList perMatchday;
        for (int points : row.matchdayPoints)
            perMatchday << QString::number(points);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 | %8")
                   .arg(row.rank)
                   .arg(row.name)
                   .arg(row.points)
                   .arg(row.exact)
                   .arg(row.difference)
                   .arg(row.tendency)
                   .arg(row.tips)
                   .arg(perMatchday.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace

class TestTipStandings : public QObject
{
    Q_OBJECT
private slots:
    // The standings as counted by hand from the table above.
    void handCount_data()
    {
        QTest::addColumn<TipRule>("rule");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("3-2-1 after matchday 2")
            << TipRule::ThreeTwoOne << 2
            << QStringList{"1 A 7 1 2 0 3 | 5 2", "2 B 5 1 1 0 3 | 5 0", "2 D 5 1 1 0 3 | 5 0",
                           "4 C 4 1 0 1 2 | 1 3"};
        QTest::newRow("3-2-1 after matchday 1: three share the lead")
            << TipRule::ThreeTwoOne << 1
            << QStringList{"1 A 5 1 1 0 2 | 5", "1 B 5 1 1 0 2 | 5", "1 D 5 1 1 0 2 | 5",
                           "4 C 1 0 0 1 1 | 1"};
        QTest::newRow("4-3-2 after matchday 2")
            << TipRule::FourThreeTwo << 2
            << QStringList{"1 A 10 1 2 0 3 | 7 3", "2 B 7 1 1 0 3 | 7 0", "2 D 7 1 1 0 3 | 7 0",
                           "4 C 6 1 0 1 2 | 2 4"};
        QTest::newRow("before the first matchday")
            << TipRule::ThreeTwoOne << 0
            << QStringList{"1 A 0 0 0 0 0 | ", "1 B 0 0 0 0 0 | ", "1 C 0 0 0 0 0 | ",
                           "1 D 0 0 0 0 0 | "};
    }
    void handCount()
    {
        QFETCH(TipRule, rule);
        QFETCH(int, last);
        const Season s = season();
        QTEST(lines(computeTipStandings(s, round(s, rule), last)), "expected");
    }

    // Equal points: more exact hits first, then more difference hits;
    // equal in all three, a shared rank.
    void tiesBrokenByHits()
    {
        Season s = season();
        s.setResult(s.homeTeam(2, 2), s.awayTeam(2, 2), QStringLiteral("2:0"));
        TipRound r;
        for (const char* name : {"Q", "P", "R", "S"})
            r.addPlayer(QLatin1String(name));
        auto tip = [&](int m, int g, int player, const char* text) {
            r.setTip(m, s.team(s.homeTeam(g, m)).shortName, s.team(s.awayTeam(g, m)).shortName,
                     player, QLatin1String(text));
        };
        // played: 2:1, 0:0 on matchday 1; 1:3, 2:0 on matchday 2
        tip(1, 1, 0, "3:0"), tip(2, 1, 0, "0:1"), tip(2, 2, 0, "1:0"); // three tendencies
        tip(1, 1, 1, "1:0"), tip(2, 2, 1, "3:0");                     // difference, tendency
        tip(1, 1, 2, "2:1");                                           // exact
        tip(1, 1, 3, "1:0"), tip(2, 2, 3, "3:0");                     // as P
        QCOMPARE(lines(computeTipStandings(s, r, 2)),
                 (QStringList{"1 R 3 1 0 0 1 | 3 0", "2 P 3 0 1 1 2 | 2 1", "2 S 3 0 1 1 2 | 2 1",
                              "4 Q 3 0 0 3 3 | 1 2"}));
    }

    // The matchday lists its games as the plan does; a second-half matchday
    // takes the clubs the other way round, and a tip on the first-half game
    // is not a tip on it.
    void matchdayInPlanOrder()
    {
        const Season s = season();
        const TipRound r = round(s, TipRule::ThreeTwoOne);
        for (int m : {1, 4}) {
            const TipMatchday view = tipMatchday(s, r, m);
            QCOMPARE(view.games.size(), std::size_t(2));
            for (int g = 1; g <= 2; ++g) {
                QCOMPARE(view.games[g - 1].home, s.homeTeam(g, m));
                QCOMPARE(view.games[g - 1].away, s.awayTeam(g, m));
            }
        }
        const TipMatchday first = tipMatchday(s, r, 1);
        QCOMPARE(first.games[0].tips[0].tip, QStringLiteral("2:1"));
        QCOMPARE(first.totals, (std::vector<int>{5, 5, 1, 5}));
        const TipMatchday mirrored = tipMatchday(s, r, 4); // mirrors matchday 1
        QCOMPARE(mirrored.games[0].home, first.games[0].away);
        QCOMPARE(mirrored.games[0].tips[0].tip, QString());
    }

    void openingMatchday_data()
    {
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("opening");
        QTest::newRow("nothing played") << 0 << 1;
        QTest::newRow("after matchday 2") << 2 << 3;
        QTest::newRow("season over: the last") << 6 << 6;
    }
    void openingMatchday()
    {
        QFETCH(int, played);
        Season s = roundRobin(4, QStringLiteral("Liga2000.01"), 3);
        for (int m = 1; m <= played; ++m) {
            for (int g = 1; g <= 2; ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QStringLiteral("1:0"));
        }
        QTEST(tipOpeningMatchday(s), "opening");
    }

    // The matchday as the window and torvio-cli show it: the totals in the
    // last row, a tip beside its points.
    void matchdayAsShown()
    {
        const Season s = season();
        const ExportTable table = tipMatchdayExport(s, tipMatchday(s, round(s, TipRule::ThreeTwoOne), 2));
        QCOMPARE(shownHeaders(table), (QStringList{"Heim", "Gast", "Ergebnis", "A", "Pkt", "B", "Pkt",
                                                   "C", "Pkt", "D", "Pkt"}));
        QCOMPARE(shownCells(table, 0).mid(2), (QStringList{"1:3", "0:2", "2", "2:0", "0", "1:3", "3", "2:0", "0"}));
        QCOMPARE(shownCells(table, 1).mid(2), (QStringList{"", "1:0", "", "1:0", "", "2:2", "", "1:0", ""}));
        QCOMPARE(shownCells(table, 2), (QStringList{"Punkte", "", "", "", "2", "", "0", "", "3", "", "0"}));
    }
};

QTEST_GUILESS_MAIN(TestTipStandings)
#include "tst_tipstandings.moc"
