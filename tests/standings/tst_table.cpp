/*
 * Checks how standings are computed and shown. A Season is built with roundRobin or loaded with
 * shippedSeason, and results are set by home and away team. computeTable then ranks the teams over
 * a range of matchdays in overall, home or away mode, and the text helpers turn rows and blocks
 * into cell texts. The cases cover the result grammar shared by entry, file check, counting, file
 * round trip and import; tie ordering by points, goal difference or quotient, goals for and
 * deductions; form curves and last placements; and seasons shipped with the program. Each slot
 * ending in _data feeds rows to the slot of the same name through QFETCH and QTEST.
 */
#include "season/DataFolder.h"
#include "season/EntryRules.h"
#include "season/SeasonCheck.h"
#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"
#include "common/Seasons.h"
#include "standings/Table.h"
#include "standings/TableText.h"
#include "standings/TeamGames.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {

// Sets the result of the game of home against away, wherever it is scheduled.
void play(Season& s, int home, int away, const char* result)
{
    // The game is found by its two teams, not by matchday. The text is read as Latin-1, which is
    // enough for the ASCII results used here.
    s.setResult(home, away, QString::fromLatin1(result));
}

// Finds a team's row by linear search. A missing team ends the whole run through qFatal, so
// callers use the returned reference without checking.
const StandingsRow& rowOf(const Table& t, int team)
{
    for (const StandingsRow& r : t.rows)
        if (r.team == team)
            return r;
    qFatal("team missing");
    // Never reached, since qFatal aborts; it gives the function a return on every path.
    return t.rows.front();
}


} // namespace

class TestTable : public QObject
{
    Q_OBJECT
private slots:
    // In a season without results every team ties at zero, so the ranks follow team order and no
    // row has an earlier placement.
    void noResults()
    {
        const Season s = roundRobin(4, QStringLiteral("Liga2000.01"), 3);
        // Matchdays 0 to 0 are asked for, yet the table reports 1 as its first matchday.
        const Table t = computeTable(s, 0, 0, TableMode::Overall);
        QCOMPARE(t.first, 1);
        QCOMPARE(int(t.rows.size()), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t.rows[i].rank, i + 1);
            QCOMPARE(t.rows[i].team, i + 1); // ties keep team order
            QCOMPARE(t.rows[i].overall.games, 0);
            QVERIFY(!t.rows[i].lastPlacement);
        }
        // In a table without any game, the second cell of the top row's overall texts is empty.
        QCOMPARE(overallRowTexts(t.rows[0], t).at(1), QString());
    }

    // One verdict on a result text wherever one is read: typed in, checked
    // in a file, counted in a table, written by an import.
    void oneGrammarForAResult_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isResult");
        // Accepted: digits on both sides of one colon, at most two per side, with a leading zero
        // allowed, as in "03:1".
        for (const char* ok : {"2:1", "0:0", "10:0", "03:1", "99:99"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        // Rejected: a missing side, a second colon, three digits, another separator, letters,
        // blanks around either number, a sign, or no colon at all.
        for (const char* bad : {"12:", ":1", "1:2:3", "100:0", "1-2", "a:1", " 2:1", "2 :1", "+1:0", "7"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << false;
    }
    void oneGrammarForAResult()
    {
        QFETCH(QString, text);
        QFETCH(bool, isResult);
        // For each row, the entry check, the season check and the table count must give the same
        // verdict.
        QCOMPARE(checkResultText(text), isResult); // results entry
        Season s = roundRobin(4, QStringLiteral("Liga2000.01"), 3);
        // Team 1 hosts team 2 once in the four-team season, so the full range below holds exactly
        // this one result.
        s.setResult(1, 2, text);
        // checkSeason returns an empty list of problems only when the one result text is valid.
        QCOMPARE(checkSeason(s).isEmpty(), isResult); // the file check
        const Table t = computeTable(s, 1, s.matchdayCount(), TableMode::Overall);
        // Team 1 has one game only for a valid result; any other text leaves it at zero games.
        QCOMPARE(rowOf(t, 1).overall.games, isResult ? 1 : 0); // counting
        // A season read from its file counts its results by the same grammar
        // (the file keeps no leading blanks: " 2:1" reads back as "2:1").
        const ReadResult<Season> read =
            SeasonFileReader().read(SeasonFileWriter::toBytes(s), s.seasonFileName);
        QVERIFY(read);
        Score score;
        // After reading, the verdict comes from parsing the read-back text, because writing may
        // change it. " 2:1" fails before the round trip but counts after it.
        const bool counted = parseResult(read->result(1, 2), &score);
        const Block readBack = rowOf(computeTable(*read, 1, read->matchdayCount(), TableMode::Overall), 1).overall;
        QCOMPARE(readBack.games, counted ? 1 : 0);
        // Team 1 is the home side, so its goals for equal the home goals of the text, for example
        // 2 for "2:1".
        QCOMPARE(readBack.goalsFor, counted ? score.home : 0);
        // The import writes the goals it read as digits only as a result.
        const QRegularExpressionMatch goals =
            QRegularExpression(QStringLiteral("^(\\d+):(\\d+)$")).match(text);
        // Only bare digits around one colon reach resultText. "100:0" does and must give an empty
        // text; "03:1" gives a non-empty one for the goals 3 and 1.
        if (goals.hasMatch())
            QCOMPARE(!resultText(Score{goals.captured(1).toInt(), goals.captured(2).toInt()}).isEmpty(),
                     isResult);
    }

    // Tables over matchdays 3 to 5 of a season with six played matchdays,
    // counted by hand. Pairings (home first) and results:
    //   1: T1-T4 1:0  T3-T2 3:1    4: T4-T1 2:2  T2-T3 0:1
    //   2: T3-T1 0:1  T4-T2 3:0    5: T1-T3 4:1  T2-T4 1:1
    //   3: T1-T2 0:0  T4-T3 1:2    6: T2-T1 2:0  T3-T4 0:0
    void rangeAfterTheFirstMatchday_data()
    {
        QTest::addColumn<TableMode>("mode");
        QTest::addColumn<QString>("order");  // team indexes by rank
        QTest::addColumn<QString>("points"); // by rank
        QTest::addColumn<QString>("goals");  // by rank
        // Overall: T4 and T2 both have 2 points and a difference of -1 (4:5 and 1:2), so T4's 4
        // goals for put it above T2.
        QTest::newRow("overall") << TableMode::Overall << "3 1 4 2"
                                 << "6 5 2 2"
                                 << "4:5 6:3 4:5 1:2";
        // Home: T3 hosts nobody on matchdays 3 to 5, so it ranks last with 0:0. T4 and T2 tie on 1
        // point and -1; T4 leads on 3 goals for.
        QTest::newRow("home") << TableMode::Home << "1 4 2 3"
                              << "4 1 1 0"
                              << "4:1 3:4 1:2 0:0";
        // Away: T1, T4 and T2 all have 1 point and a difference of 0; goals for 2, 1 and 0 decide.
        QTest::newRow("away") << TableMode::Away << "3 1 4 2"
                              << "6 1 1 1"
                              << "4:5 2:2 1:1 0:0";
    }
    void rangeAfterTheFirstMatchday()
    {
        QFETCH(TableMode, mode);
        QFETCH(QString, order);
        QFETCH(QString, points);
        QFETCH(QString, goals);
        Season s = roundRobin(4, QStringLiteral("Liga2000.01"), 3);
        const QStringList results = {"1:0", "3:1", "0:1", "3:0", "0:0", "1:2",
                                     "2:2", "0:1", "4:1", "1:1", "2:0", "0:0"};
        // Results are given in schedule order: game g of matchday m takes entry 2*(m-1)+g-1. The
        // hand counts therefore hold only if roundRobin produces the pairings listed above.
        for (int m = 1; m <= 6; ++m)
            for (int g = 1; g <= 2; ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), results[2 * (m - 1) + g - 1]);
        // Only matchdays 3 to 5 count. Matchdays 1, 2 and 6 have results but lie outside the
        // range.
        const Table t = computeTable(s, 3, 5, mode);
        QStringList teams, pointTexts, goalTexts;
        for (const StandingsRow& row : t.rows) {
            teams << QString::number(row.team);
            // In home and away mode the overall block holds that venue's figures, so the same
            // fields serve every mode.
            pointTexts << QString::number(row.overall.points);
            goalTexts
                << QStringLiteral("%1:%2").arg(row.overall.goalsFor).arg(row.overall.goalsAgainst);
        }
        QCOMPARE(teams.join(QLatin1Char(' ')), order);
        QCOMPARE(pointTexts.join(QLatin1Char(' ')), points);
        QCOMPARE(goalTexts.join(QLatin1Char(' ')), goals);
        if (mode != TableMode::Overall)
            return;
        // Form curves show the range only; the last placement is the rank
        // over matchdays 3 to 4: T3, T1, T4 (3 goals), T2 (no goal).
        QStringList curves, earlier;
        for (const StandingsRow& row : t.rows) {
            curves << row.formCurve;
            earlier << QString::number(row.lastPlacement.value_or(0));
        }
        // Each curve has one character per matchday of the season, with dots outside the range. T3
        // won at T4 and at T2, then lost at T1, so it reads "SS" then "N", all upper case because
        // all three were away games.
        QCOMPARE(curves, (QStringList{"..SSN.", "..uUs.", "..nuU.", "..Unu."}));
        // Every team held the same rank after matchday 4 as after matchday 5, hence 1 to 4 in row
        // order.
        QCOMPARE(earlier, (QStringList{"1", "2", "3", "4"}));
        // The leader T3 has two wins and one defeat; T1 behind it has two draws and a win.
        QCOMPARE(t.rows[0].overall.wins, 2);
        QCOMPARE(t.rows[0].overall.losses, 1);
        QCOMPARE(t.rows[1].overall.draws, 2);
    }

    // Cell texts of the overall view for one club after given results.
    void cellTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("pointsPerWin");
        QTest::addColumn<int>("deduction");
        QTest::addColumn<QStringList>("results"); // results of team 1 at home vs 2, 3, 4 …
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // These results give team 1 a home win, draw and defeat, 4:4 in goals. That is 4 points
        // under the 3-point rule and 3:3 under the 2-point rule.
        const QStringList mixed = {"3:1", "1:1", "0:2"};
        // Team 4 is the next best with 3 points and 2:0, so team 1 ranks first, right-aligned in
        // three characters.
        QTest::newRow("rank right in 3") << "Liga2000.01" << 3 << 0 << mixed << int(TableColumn::Rank) << "  1";
        QTest::newRow("games with leading blank") << "Liga2000.01" << 3 << 0 << mixed << int(TableColumn::Games) << " 3";
        QTest::newRow("goals") << "Liga2000.01" << 3 << 0 << mixed << int(TableColumn::Goals) << "4:4";
        QTest::newRow("difference") << "Liga2000.01" << 3 << 0 << QStringList{"3:0", "1:1", "0:0"} << int(TableColumn::GoalValue) << "3";
        QTest::newRow("3-point rule") << "Liga2000.01" << 3 << 0 << mixed << int(TableColumn::Points) << "4";
        // Under the 2-point rule the points cell shows plus and minus points: win 2:0, draw 1:1
        // and defeat 0:2 sum to 3:3.
        QTest::newRow("2-point rule with minus points") << "Liga1990.91" << 2 << 0 << mixed << int(TableColumn::Points) << "3:3";
        // A deduction of 2 lowers only the plus points, so 3:3 becomes 1:3.
        QTest::newRow("deduction 2 under 2-point rule") << "Liga1990.91" << 2 << 2 << mixed << int(TableColumn::Points) << "1:3";
        // A deduction of 99 shows 0:0 even after three wins, which would otherwise give 6:0.
        QTest::newRow("deduction 99") << "Liga1990.91" << 2 << 99 << QStringList{"3:0", "3:0", "3:0"} << int(TableColumn::Points) << "0:0";
        QTest::newRow("deduction cell") << "Liga1990.91" << 2 << 2 << mixed << int(TableColumn::Deduction) << "2";
        // The season file name selects the goal rule. For 1968.69 the quotient 30/20 is shown with
        // two decimals and a comma; for 1969.70 it is the difference 30-20 = 10.
        QTest::newRow("quotient 30:20") << "Liga1968.69" << 2 << 0 << QStringList{"10:5", "10:5", "10:10"} << int(TableColumn::GoalValue) << "1,50";
        // With no goals either way the quotient cell is empty. 3:0 gives "3,00" rather than
        // failing on a zero divisor, and 0:3 gives "0,00".
        QTest::newRow("quotient 0:0 is empty") << "Liga1968.69" << 2 << 0 << QStringList{"", "", ""} << int(TableColumn::GoalValue) << "";
        QTest::newRow("quotient F only") << "Liga1968.69" << 2 << 0 << QStringList{"3:0", "", ""} << int(TableColumn::GoalValue) << "3,00";
        QTest::newRow("quotient A only") << "Liga1968.69" << 2 << 0 << QStringList{"0:3", "", ""} << int(TableColumn::GoalValue) << "0,00";
        QTest::newRow("difference from 1969") << "Liga1969.70" << 2 << 0 << QStringList{"10:5", "10:5", "10:10"} << int(TableColumn::GoalValue) << "10";
        // Two-digit goals compare as numbers, so 10:10 counts as a draw and 3:10 as a defeat.
        QTest::newRow("10:10 is a draw") << "Liga2000.01" << 3 << 0 << QStringList{"10:10", "", ""} << int(TableColumn::Draws) << "1";
        QTest::newRow("3:10 is a defeat") << "Liga2000.01" << 3 << 0 << QStringList{"3:10", "", ""} << int(TableColumn::HomeFirst + 3) << "1";
        // "abc" and "-:-" fail the result grammar, and the empty text is an unplayed game, so none
        // of them counts.
        QTest::newRow("text result ignored") << "Liga2000.01" << 3 << 0 << QStringList{"abc", "-:-", ""} << int(TableColumn::Games) << " 0";
    }
    void cellTexts()
    {
        QFETCH(QString, file);
        QFETCH(int, pointsPerWin);
        QFETCH(int, deduction);
        QFETCH(QStringList, results);
        QFETCH(int, column);
        Season s = roundRobin(4, file, pointsPerWin);
        s.team(1).deduction = deduction;
        for (int i = 0; i < results.size(); ++i)
            play(s, 1, i + 2, qPrintable(results[i]));
        // team 1 hosts 2, 3, 4 somewhere in the season; the full range counts them all
        const Table t = computeTable(s, 1, s.matchdayCount(), TableMode::Overall);
        // Column numbers are one more than their index in the text list, hence column - 1.
        QTEST(overallRowTexts(rowOf(t, 1), t).at(column - 1), "text");
    }

    void twoPointRuleOverASeason()
    {
        // 15 wins, 5 draws, 14 losses: 35:33
        Block b{34, 15, 5, 14, 50, 50, 35, 33};
        Table t;
        // blockTexts takes the points rule from the table, so the table must state 2 points per
        // win to get the plus:minus form.
        t.pointsPerWin = 2;
        QCOMPARE(pointsText(b, 2), QStringLiteral("35:33"));
        // Lowering only the plus points, as a deduction does, leaves the minus points at 33.
        b.points -= 2;
        QCOMPARE(blockTexts(b, t).last(), QStringLiteral("33:33"));
    }

    void ordering_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("games"); // "home-away result"
        QTest::addColumn<QList<int>>("deductions");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("order");
        // quotient 1.50 (3:2) above 1.25 (5:4) at equal points
        QTest::newRow("quotient decides") << "Liga1965.66" << QStringList{"1-2 5:4", "3-4 3:2"} << QList<int>{0, 0, 0, 0} << 0 << QList<int>{3, 1, 2, 4};
        // T1 at 1:0 and T3 at 2:1 share 2 points and +1, so goals for decide. The losers T4 at 1:2
        // and T2 at 0:1 are split the same way.
        QTest::newRow("goals for decide at equal difference") << "Liga2000.01" << QStringList{"1-2 1:0", "3-4 2:1"} << QList<int>{0, 0, 0, 0} << 0 << QList<int>{3, 1, 4, 2};
        // With no games the deductions alone decide: points 0, -5, -2 and 0 put T1 and T4 first in
        // team order, then T3, then T2.
        QTest::newRow("deduction below zero, nearer zero higher") << "Liga2000.01" << QStringList{} << QList<int>{0, 5, 2, 0} << 0 << QList<int>{1, 4, 3, 2};
        // Home points less deduction: T1 2, T2 0, T4 0 and T3 2 - 3 = -1, so T3 falls to last.
        QTest::newRow("home table orders by home points less deduction") << "Liga2000.01" << QStringList{"1-2 1:0", "3-4 1:0"} << QList<int>{0, 0, 3, 0} << 1 << QList<int>{1, 2, 4, 3};
    }
    void ordering()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, games);
        QFETCH(QList<int>, deductions);
        QFETCH(int, mode);
        // Every row uses 2 points per win, whatever its season file.
        Season s = roundRobin(4, file, 2);
        for (int i = 0; i < 4; ++i)
            s.team(i + 1).deduction = deductions[i];
        for (const QString& g : games) {
            // Each game text reads "home-away result": the number before the dash, the number
            // after it up to the blank, and the text after the blank.
            const int h = g.section(QLatin1Char('-'), 0, 0).toInt();
            const int a = g.section(QLatin1Char('-'), 1).section(QLatin1Char(' '), 0, 0).toInt();
            play(s, h, a, qPrintable(g.section(QLatin1Char(' '), 1)));
        }
        const Table t = computeTable(s, 1, s.matchdayCount(), TableMode(mode));
        QList<int> order;
        for (const StandingsRow& r : t.rows)
            order << r.team;
        QTEST(order, "order");
        if (mode == int(TableMode::Home)) {
            QCOMPARE(rowOf(t, 3).home.points, 2); // shown without deduction
            QCOMPARE(rowOf(t, 3).away.games, 0);
        }
    }

    void formCurvesAndLastPlacement()
    {
        // Only team 1's games on matchdays 1 to 3 get results. Its venue on each matchday comes
        // from the schedule and is read back below, not assumed.
        Season s = roundRobin(4, QStringLiteral("Liga2000.01"), 3);
        // team 1: home win on md 1, away defeat on md 2, home draw on md 3
        auto setOn = [&](int m, int team, bool home, const char* r) {
            for (int g = 1; g <= 2; ++g) {
                if ((home ? s.homeTeam(g, m) : s.awayTeam(g, m)) == team)
                    s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString::fromLatin1(r));
            }
        };
        // find where team 1 plays and give it the outcomes regardless of venue
        auto outcome = [&](int m, bool win, bool draw) {
            for (int g = 1; g <= 2; ++g) {
                const bool home = s.homeTeam(g, m) == 1;
                if (home || s.awayTeam(g, m) == 1) {
                    // A draw is 1:1. Otherwise the result is 2:0 when team 1 wins at home or loses
                    // away, and 0:2 when it wins away or loses at home.
                    const char* r = draw ? "1:1" : ((win == home) ? "2:0" : "0:2");
                    s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString::fromLatin1(r));
                }
            }
        };
        Q_UNUSED(setOn);
        outcome(1, true, false);
        outcome(2, false, false);
        outcome(3, false, true);
        const Table t = computeTable(s, 1, 3, TableMode::Overall);
        const QString curve = rowOf(t, 1).formCurve;
        // One character for each of the six matchdays of a double round robin of four teams.
        QCOMPARE(curve.size(), 6);
        QString expected;
        for (int m = 1; m <= 3; ++m) {
            bool home = false;
            for (int g = 1; g <= 2; ++g)
                home = home || s.homeTeam(g, m) == 1;
            // Matchdays 1, 2 and 3 bring a win, a defeat and a draw, written 's', 'n' and 'u'. A
            // home game keeps the letter lower case; an away game turns it upper case.
            const char c = m == 1 ? 's' : m == 2 ? 'n' : 'u';
            expected += home ? QLatin1Char(c) : QChar(QLatin1Char(c)).toUpper();
        }
        // Matchdays 4 to 6 lie outside the range and show dots.
        QCOMPARE(curve, expected + QStringLiteral("..."));
        // homeCurve drops the upper-case away entries and awayCurve the lower-case home ones, both
        // keeping the dots: "sNu..." gives "su..." and "N...".
        QCOMPARE(homeCurve(QStringLiteral("sNu...")), QStringLiteral("su..."));
        QCOMPARE(awayCurve(QStringLiteral("sNu...")), QStringLiteral("N..."));
        // After matchday 2 only team 1's two games count: its opponent of
        // matchday 2 (3 points, 2:0) leads team 1 (3 points, 2:2); the club
        // it meets on matchday 3 (0 points, 0:0) leads its opponent of
        // matchday 1 (0 points, 0:2).
        auto opponent = [&](int m) {
            for (int g = 1; g <= 2; ++g) {
                if (s.homeTeam(g, m) == 1)
                    return s.awayTeam(g, m);
                if (s.awayTeam(g, m) == 1)
                    return s.homeTeam(g, m);
            }
            return 0;
        };
        const QMap<int, int> rankAfter2 = {{opponent(2), 1}, {1, 2}, {opponent(3), 3}, {opponent(1), 4}};
        // Four entries show that the three opponents differ, since a repeated key would shrink the
        // map.
        QCOMPARE(rankAfter2.size(), 4);
        for (const StandingsRow& r : t.rows) {
            // The range ends after matchday 1, so every row has a last placement: its rank after
            // matchday 2.
            QVERIFY(r.lastPlacement);
            QCOMPARE(*r.lastPlacement, rankAfter2.value(r.team));
        }
    }

    void placementChanges_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // The text is the old position less the new one, with a sign: 3 to 1 gives "+2", 1 to 4
        // gives "-3", and no change gives the degree sign.
        QTest::newRow("rise") << 3 << 1 << "+2";
        QTest::newRow("fall") << 1 << 4 << "-3";
        QTest::newRow("same") << 2 << 2 << "°";
    }
    void placementChanges()
    {
        QFETCH(int, last);
        QFETCH(int, position);
        QTEST(placementChangeText(last, position), "text");
    }

    void markerTooltips_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("tip");
        // An empty marker has an empty tip, and each tip shown is padded with one blank on each
        // side.
        QTest::newRow("none") << "" << "";
        QTest::newRow("A") << "A" << " Aufsteiger ";
        QTest::newRow("M") << "M" << " Amtierender Meister ";
        QTest::newRow("AP") << "AP" << " Amtierender Pokalsieger ";
        QTest::newRow("MP") << "MP" << " Amtierender Meister und Pokalsieger ";
    }
    void markerTooltips()
    {
        QFETCH(QString, marker);
        QTEST(markerTooltip(marker), "tip");
    }

    void realChampions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("champion");
        QTest::addColumn<QString>("runnerUp");
        QTest::newRow("1977/78 goal difference") << "Liga1977.78" << "KOELN" << "BMG";
        QTest::newRow("1983/84 goal difference") << "Liga1983.84" << "VFB" << "HSV";
        QTest::newRow("1985/86 goal difference") << "Liga1985.86" << "FCB" << "SVW";
        QTest::newRow("1991/92 goal difference") << "Liga1991.92" << "VFB" << "BVB";
        QTest::newRow("1999/2000 goal difference") << "Liga1999.00" << "FCB" << "B04";
        QTest::newRow("2022/23 goal difference") << "Liga2022.23" << "FCB" << "BVB";
        QTest::newRow("1965/66 quotient era") << "Liga1965.66" << "1860" << "BVB";
    }
    void realChampions()
    {
        QFETCH(QString, file);
        // Loads a season delivered with the program's data.
        const Season s = shippedSeason(file);
        // The table spans the season's first to last played matchday, so rows 0 and 1 hold the
        // final first and second places.
        const Table t = computeTable(s, s.firstMatchday(), s.lastPlayedMatchday(), TableMode::Overall);
        QTEST(t.rows[0].shortName, "champion");
        QTEST(t.rows[1].shortName, "runnerUp");
    }

    void deductionSeasons()
    {
        const Season s = shippedSeason(QStringLiteral("Liga1971.72"));
        // Over all 34 matchdays the bottom row shows 0:0 points under the 2-point rule, the same
        // form cellTexts gives for a deduction of 99.
        const Table t = computeTable(s, 1, 34, TableMode::Overall);
        const StandingsRow& last = t.rows.back();
        QCOMPARE(last.shortName, QStringLiteral("DSC"));
        QCOMPARE(pointsText(last.overall, 2), QStringLiteral("0:0"));
    }

    void teamGamesOfAClub()
    {
        const Season s = shippedSeason(QStringLiteral("Liga2025.26"));
        const auto home = teamGames(s, 1, Venue::Home);
        const auto away = teamGames(s, 1, Venue::Away);
        // 34 games mean 17 opponents met twice, an 18-team season. Index 19 therefore lies beyond
        // the teams and, like 0, has no games.
        QCOMPARE(home.size() + away.size(), 34);
        for (int i = 1; i < home.size(); ++i)
            QVERIFY(home[i - 1].matchday < home[i].matchday);
        for (const TeamGame& g : home)
            QCOMPARE(g.home, 1);
        QVERIFY(teamGames(s, 0, Venue::Away).isEmpty());
        QVERIFY(teamGames(s, 19, Venue::Away).isEmpty());
    }
};

// Creates a QCoreApplication and runs every slot, so no display is needed.
QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
