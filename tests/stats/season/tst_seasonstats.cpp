// The season statistics on small seasons whose figures are counted by hand.
#include "stats/season/StatFixtures.h"

#include "stats/season/GoalReports.h"
#include "stats/season/Placements.h"
#include "stats/season/ReportSort.h"
#include "stats/season/Runs.h"
#include "stats/season/SeasonStatTexts.h"

#include <QTest>

using namespace torvio;

// Registers RunKind with Qt's meta-type system, which QTest::addColumn<RunKind> and QFETCH need in
// order to hold it as a data column.
Q_DECLARE_METATYPE(torvio::RunKind)

namespace {

// Four clubs, six matchdays: md1 1-4 3-2, md2 3-1 4-2, md3 1-2 4-3, md4 4-1
// 2-3, md5 1-3 2-4, md6 2-1 3-4. Team 1's game on matchday 5 is not played.
Season runsSeason(int pointsPerWin)
{
    // Results go in game order of each matchday, as listed above, so "2:0" on matchday 1 is Team 1
    // at home to Team 4 and "1:1" is Team 3 against Team 2.
    Season s = statSeason(4, pointsPerWin);
    setDay(s, 1, {QStringLiteral("2:0"), QStringLiteral("1:1")});
    setDay(s, 2, {QStringLiteral("0:3"), QStringLiteral("0:0")});
    setDay(s, 3, {QStringLiteral("1:2"), QStringLiteral("2:2")});
    setDay(s, 4, {QStringLiteral("1:1"), QStringLiteral("0:1")});
    // The empty string leaves Team 1 against Team 3 without a result, while 10:9 is Team 2's home
    // win over Team 4.
    setDay(s, 5, {QString(), QStringLiteral("10:9")});
    setDay(s, 6, {QStringLiteral("0:0"), QStringLiteral("0:2")});
    return s;
}

// Joins each row's cells with '|' so that a whole row compares as one string, the form used in the
// currentRuns data table.
QStringList rowTexts(const StatList& list)
{
    QStringList out;
    for (const StatListRow& row : list.rows)
        out.append(row.cells.join(QLatin1Char('|')));
    return out;
}

// Gives the plain lines only when the result holds a TextReport, and an empty list for any other
// alternative such as a StatMessage.
QStringList reportLines(const SeasonStatResult& result)
{
    if (const auto* report = std::get_if<TextReport>(&result))
        return report->text.plainLines();
    return {};
}

// Reports the bold flag of the first run whose text matches exactly, and false when no run
// matches, so a missing name fails the check just as a non-bold one does.
bool isBold(const StyledLine& line, const QString& text)
{
    for (const TextRun& run : line.runs)
        if (run.text == text)
            return run.style.bold;
    return false;
}

} // namespace

class TestSeasonStats : public QObject
{
    Q_OBJECT
private slots:
    // With a constant key, 1 … 18 comes out as 9 … 1 followed by 18 … 10, so the expected order
    // pins down exactly how the sort moves entries with equal keys, not just that the keys end up
    // descending.
    void shellSortSwapsEqualLines()
    {
        std::vector<int> order(18);
        for (int i = 0; i < 18; ++i)
            order[i] = i + 1;
        // Every entry gets key 0, so all compare equal and only the sort's own movement decides
        // the order.
        sortDescending(order, [](int) { return 0; });
        QCOMPARE(order,
                 (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 18, 17, 16, 15, 14, 13, 12, 11, 10}));
        // Duplicates and zero must still come out strictly by descending key.
        std::vector<int> mixed{3, 7, 1, 7, 0, 12, 5};
        sortDescending(mixed, [](int v) { return v; });
        QCOMPARE(mixed, (std::vector<int>{12, 7, 7, 5, 3, 1, 0}));
    }

    void currentRuns_data()
    {
        // Each expected row holds club, games, wins, draws, defeats, goals and points of the run
        // that is current after the last played game.
        QTest::addColumn<RunKind>("kind");
        QTest::addColumn<int>("pointsPerWin");
        QTest::addColumn<QStringList>("rows");
        // Team 1's unplayed game neither counts nor ends its run; 10:9 is a
        // home win; equal runs go by points, then team order.
        QTest::newRow("without defeat")
            << RunKind::NoDefeat << 3
            << QStringList{"Team 2|2|1|1|0|10:9|    4", "Team 1|2|0|2|0|1:1|    2",
                           "Team 4|1|1|0|0|2:0|    3", "Team 3|0|0|0|0|0:0|    0"};
        // Team 2's run is the 0:0 of matchday 6 and the 10:9 of matchday 5, ended by the 0:1 home
        // defeat on matchday 4; under the 2-point rule the points show as plus:minus, 2+1 : 0+1 =
        // 3:1.
        QTest::newRow("without defeat, 2-point rule")
            << RunKind::NoDefeat << 2
            << QStringList{"Team 2|2|1|1|0|10:9|   3: 1", "Team 1|2|0|2|0|1:1|   2: 2",
                           "Team 4|1|1|0|0|2:0|   2: 0", "Team 3|0|0|0|0|0:0|   0: 0"};
        // Team 1 goes back from the 0:0 on matchday 6, past the unplayed matchday 5, through the
        // 1:1 and the 1:2 defeat, to its 3:0 away win on matchday 2: 3 games, 2:3 goals, 2 points.
        QTest::newRow("without win")
            << RunKind::NoWin << 3
            << QStringList{"Team 1|3|0|2|1|2:3|    2", "Team 2|1|0|1|0|0:0|    1",
                           "Team 3|1|0|0|1|0:2|    0", "Team 4|0|0|0|0|0:0|    0"};
        // The last games 0:0 count in both goal runs; 1:1 ends both.
        QTest::newRow("without goal against")
            << RunKind::NoGoalAgainst << 3
            << QStringList{"Team 4|1|1|0|0|2:0|    3", "Team 1|1|0|1|0|0:0|    1",
                           "Team 2|1|0|1|0|0:0|    1", "Team 3|0|0|0|0|0:0|    0"};
        // Teams 1 and 2 are level on length and points, so team order decides; Team 3's run stops
        // at its one goal on matchday 4, since its matchday-5 game is skipped.
        QTest::newRow("without goal")
            << RunKind::NoGoal << 3
            << QStringList{"Team 1|1|0|1|0|0:0|    1", "Team 2|1|0|1|0|0:0|    1",
                           "Team 3|1|0|0|1|0:2|    0", "Team 4|0|0|0|0|0:0|    0"};
    }
    void currentRuns()
    {
        QFETCH(RunKind, kind);
        QFETCH(int, pointsPerWin);
        Season s = runsSeason(pointsPerWin);
        // Short names are T1 … Tn in the fixture, so this should mark Team 1's row as the
        // favourite.
        s.favouriteShort = QStringLiteral("T1");
        const StatList list = torvio::currentRuns(s, kind);
        QTEST(rowTexts(list), "rows");
        for (const StatListRow& row : list.rows) {
            // A row is grey exactly when its run has length zero.
            QCOMPARE(row.grey, row.cells[1] == QLatin1String("0"));
            QCOMPARE(row.favourite, row.cells[0] == QLatin1String("Team 1"));
            QVERIFY(row.boldGames);
        }
    }

    void runSortKeyAndTieBreaks()
    {
        // Only matchday 6 gets results here; Team 1 and Team 4 lose it and so have no current
        // unbeaten run.
        Season s = statSeason(4);
        // Every club's last game: two runs of one win each, one 3:0 and one 2:1.
        setDay(s, 6, {QStringLiteral("2:1"), QStringLiteral("3:0")}); // 2-1, 3-4
        const StatList list = torvio::currentRuns(s, RunKind::NoDefeat);
        QCOMPARE(rowTexts(list).mid(0, 2),
                 (QStringList{"Team 3|1|1|0|0|3:0|    3", "Team 2|1|1|0|0|2:1|    3"}));
        // Both runs have one game and 3 points, and the keys agree in their first eight digits;
        // Team 3's key is larger from the third group of four digits onward, which ranks its 3:0
        // ahead of Team 2's 2:1.
        QCOMPARE(list.rows[0].sortKey, QStringLiteral("0001000320030003"));
        QCOMPARE(list.rows[1].sortKey, QStringLiteral("0001000320010002"));
    }

    void seasonWithoutResults()
    {
        const Season s = statSeason(4);
        // Without results every club's run has length zero, so every row is grey.
        for (RunKind kind : {RunKind::NoDefeat, RunKind::NoGoal}) {
            const StatList list = torvio::currentRuns(s, kind);
            QCOMPARE(list.rows.size(), size_t(4));
            for (const StatListRow& row : list.rows)
                QVERIFY(row.grey);
        }
        const QStringList series = torvio::longestSeries(s, SeriesKind::Draws).text.plainLines();
        QCOMPARE(
            series,
            (QStringList{" ", "Die meisten Unentschieden in Serie ", QString(60, QLatin1Char('-')),
                         " ", "Keine Mannschaft hat (bislang)", "mindestens 3  Unentschieden "}));
        QCOMPARE(std::get<StatMessage>(torvio::goalsPerMatchday(s)).text,
                 SeasonStatTexts::noResults);
        QCOMPARE(std::get<StatMessage>(torvio::leaders(s)).text, SeasonStatTexts::noResults);
        QCOMPARE(std::get<StatMessage>(torvio::placements(s, 1)).text, SeasonStatTexts::noResults);
        // Team 0 yields noTeamChosen, not noResults, since club indices start at 1.
        QCOMPARE(std::get<StatMessage>(torvio::placements(s, 0)).text,
                 SeasonStatTexts::noTeamChosen);
        // Only the three title lines remain when no game qualifies.
        QCOMPARE(torvio::highestScoringGames(s).text.plainLines().size(), 3);
        const QStringList freq = torvio::resultFrequencies(s).text.plainLines();
        // Even with no results the matrix keeps sixteen away columns, 0 to 15.
        QVERIFY(freq.contains(" Heim 0: " + QStringLiteral("  -").repeated(16)));
        QVERIFY(freq.contains(QStringLiteral("Heimsiege ......... :    0")));
    }

    void series_data()
    {
        // One letter per matchday as setOutcomes reads it: S win, U draw, N defeat, - no result.
        QTest::addColumn<QString>("outcomes"); // Team 1, matchdays 1 … 10
        QTest::addColumn<QString>("line");     // its line, empty when it has no series
        const QString team1 = QStringLiteral("Team 1").leftJustified(20) + "  ";
        QTest::newRow("exactly 3") << "SSSNUUNSSN" << team1 + " 3 Siege vom  1. -  3. Spieltag";
        // The longest win run is 2, and only runs of at least 3 are listed.
        QTest::newRow("2 is no series") << "SSNSSUNSSN"
                                        << "";
        // A run still open at the last matchday counts like one ended by another result.
        QTest::newRow("at the season's end")
            << "UUSSNNSSSS" << team1 + " 4 Siege vom  7. - 10. Spieltag";
        // Two runs of three wins, matchdays 1–3 and 5–7; only the earlier is shown.
        QTest::newRow("two equal, the earlier")
            << "SSSNSSSUUU" << team1 + " 3 Siege vom  1. -  3. Spieltag";
        // The unplayed matchday 3 splits the wins into two runs of 2, unlike the current runs,
        // where an unplayed game is skipped.
        QTest::newRow("broken by an unplayed game") << "SS-SSUUSNN"
                                                    << "";
    }
    void series()
    {
        QFETCH(QString, outcomes);
        QFETCH(QString, line);
        Season s = statSeason(6);
        setOutcomes(s, 1, outcomes);
        s.favouriteShort = QStringLiteral("T1");
        const TextReport report = torvio::longestSeries(s, SeriesKind::Wins);
        QVERIFY(report.indented);
        const QStringList lines = report.text.plainLines();
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{" ", "Die meisten Siege in Serie ", QString(60, QLatin1Char('-'))}));
        QVERIFY(report.text.lines()[1].runs[0].style.bold);
        // When no club qualifies, the message begins on the fifth line, after one more blank line.
        if (line.isEmpty()) {
            QCOMPARE(lines.at(4), QStringLiteral("Keine Mannschaft hat (bislang)"));
            return;
        }
        // one line per club: Team 1's, then the five clubs without a series
        QCOMPARE(lines.mid(3), QStringList{line} + QStringList(5, QString()));
        // Team 1 is the favourite, so its name run is bold.
        QVERIFY(isBold(report.text.lines()[3], QStringLiteral("Team 1")));
    }

    void seriesOrder()
    {
        Season s = statSeason(4);
        // Team 4 draws matchdays 2 … 6, team 3 matchdays 1 … 4, team 2
        // matchdays 1 … 2 and 4 … 6, team 1 never twice in a row.
        setDay(s, 1, {"2:0", "1:1"});
        // Team 4 draws on matchdays 2–6 here and lost on matchday 1; Team 2's draws on matchdays
        // 1–2 are too short, so only its 4–6 run appears.
        setDay(s, 2, {"1:1", "0:0"});
        setDay(s, 3, {"2:0", "2:2"});
        setDay(s, 4, {"3:3", "1:1"});
        setDay(s, 5, {"1:0", "4:4"});
        setDay(s, 6, {"1:1", "1:1"});
        // Pads the club to 20 characters plus two spaces, the same layout as the series lines
        // above.
        auto line = [](const char* team, const char* rest) {
            return QString::fromLatin1(team).leftJustified(20) + "  " + rest;
        };
        // Longest series first; Team 1, with no series, is left with an empty line at the end.
        QCOMPARE(
            torvio::longestSeries(s, SeriesKind::Draws).text.plainLines().mid(3),
            (QStringList{line("Team 4", " 5 Unentschieden vom  2. -  6. Spieltag"),
                         line("Team 3", " 4 Unentschieden vom  1. -  4. Spieltag"),
                         line("Team 2", " 3 Unentschieden vom  4. -  6. Spieltag"), QString()}));
    }

    void goalsPerMatchday_data()
    {
        QTest::addColumn<QList<QStringList>>("days");
        QTest::addColumn<QStringList>("expected"); // the lines after the title
        // One character per goal, every fifth an 'O', dotted up to 50 characters.
        const QString bar6 = QStringLiteral("ooooOo") + QString(44, QLatin1Char('.'));
        // Two 2:1 games give 6 goals on every matchday; with all tied, both records name matchday
        // 1, and the average 36 / 12 shows as a plain 3.
        QTest::newRow("exactly 3 goals a game")
            << QList<QStringList>(6, QStringList{"2:1", "2:1"})
            << QStringList{"  1. SpTg: " + bar6 + " 6",
                           "  2. SpTg: " + bar6 + " 6",
                           "  3. SpTg: " + bar6 + " 6",
                           "  4. SpTg: " + bar6 + " 6",
                           "  5. SpTg: " + bar6 + " 6",
                           "  6. SpTg: " + bar6 + " 6",
                           QString(64, QLatin1Char('-')),
                           " Tor - Rekord:  6 Tore am  1. Spieltag",
                           " Minus-Rekord:  6 Tore am  1. Spieltag",
                           " Gesamt      :  36 Tore in 12 Spielen ",
                           " Durchschnitt:  3 Tore pro Spiel ",
                           QString(64, QLatin1Char('-'))};
        // More than 50 goals, a half-played and two unplayed matchdays.
        QTest::newRow("in progress")
            << QList<QStringList>{{"30:25", "2:1"}, {"0:0", ""},    {"", ""},
                                  {"3:3", "1:0"},   {"1:1", "1:1"}, {"", ""}}
            << QStringList{"  1. SpTg: " + QStringLiteral("ooooO").repeated(10).left(49) + ">58",
                           "  2. SpTg: " + QString(50, QLatin1Char('.')) + " 0",
                           "  3. SpTg: am 19.08.2000",
                           "  4. SpTg: ooooOoo" + QString(43, QLatin1Char('.')) + " 7",
                           "  5. SpTg: oooo" + QString(46, QLatin1Char('.')) + " 4",
                           "  6. SpTg: am 09.09.2000",
                           QString(64, QLatin1Char('-')),
                           " Tor - Rekord:  58 Tore am  1. Spieltag",
                           " Minus-Rekord:  0 Tore am  2. Spieltag",
                           " Gesamt      :  69 Tore in 7 Spielen ",
                           " Durchschnitt:  9.857 Tore pro Spiel ",
                           QString(64, QLatin1Char('-'))};
    }
    // The day lines have to be exactly 63 characters: for 58 goals the bar stops at 49 characters
    // and '>' takes the place of the space, 11 + 49 + 3 = 63.
    void goalsPerMatchday()
    {
        QFETCH(QList<QStringList>, days);
        // Days with "" leave those games open; a matchday with no result shows its date instead of
        // a bar, 19.08.2000 for matchday 3 and 09.09.2000 for matchday 6.
        Season s = statSeason(4);
        for (int m = 1; m <= days.size(); ++m)
            setDay(s, m, days[m - 1]);
        // The in-progress row sums to 58 + 0 + 7 + 4 = 69 goals over 7 played games, average
        // 9.857; unplayed matchdays do not count for the minus record, so it falls to matchday 2's
        // 0:0.
        const SeasonStatResult result = torvio::goalsPerMatchday(s);
        const QStringList lines = reportLines(result);
        QCOMPARE(lines.mid(0, 4), (QStringList{" TORE PRO SPIELTAG", " 1. Fußball-Bundesliga",
                                               " Saison 2000.01 ", QString(64, QLatin1Char('-'))}));
        QTEST(lines.mid(4), "expected");
        for (const QString& line : lines.mid(4, 6))
            QVERIFY(line.size() == 63 || line.contains(QLatin1String(" am ")));
        const StyledText& text = std::get<TextReport>(result).text;
        // The title and the goal-record line are bold, the day bars are not.
        QVERIFY(text.lines()[0].runs[0].style.bold && text.lines()[11].runs[0].style.bold);
        QVERIFY(!text.lines()[4].runs[0].style.bold);
    }

    void resultFrequencies()
    {
        // Counted by hand: 1:1 three times, 0:0 and 2:1 twice each, 0:3 once, so 2 home wins, 5
        // draws and 1 away win.
        Season s = statSeason(4);
        setDay(s, 1, {"1:1", "0:0"});
        setDay(s, 2, {"2:1", "1:1"});
        setDay(s, 3, {"0:3", "1:1"});
        setDay(s, 4, {"2:1", "0:0"});
        const QStringList lines = torvio::resultFrequencies(s).text.plainLines();
        const QString line63(63, QLatin1Char('-'));
        QCOMPARE(lines.mid(0, 9),
                 (QStringList{" ERGEBNIS-HÄUFIGKEIT sortiert", " 1. Fußball-Bundesliga",
                              " Saison 2000.01 ", line63,
                              // equal counts in the order of the Shell sort
                              " Platz  1:    Ergebnis  1: 1 =    3 mal ",
                              " Platz  2:    Ergebnis  0: 0 =    2 mal ",
                              " Platz  3:    Ergebnis  2: 1 =    2 mal ",
                              " Platz  4:    Ergebnis  0: 3 =    1 mal ", line63}));
        // Three single-space lines separate the sorted list from the matrix.
        QCOMPARE(lines.mid(9, 3), QStringList(3, QStringLiteral(" ")));
        QCOMPARE(lines.mid(12, 6),
                 (QStringList{" ERGEBNIS-HÄUFIGKEIT Matrix", " 1. Fußball-Bundesliga",
                              " Saison 2000.01 ", line63,
                              "           0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 Gast",
                              line63}));
        const QString none = QStringLiteral("  -");
        // Row home 0 holds the two 0:0 games in column 0 and the 0:3 in column 3.
        QCOMPARE(lines.at(18), " Heim 0:   2  -  -  1" + none.repeated(12));
        QCOMPARE(lines.at(19), "      1:   -  3" + none.repeated(14));
        QCOMPARE(lines.at(20), "      2:   -  2" + none.repeated(14));
        // Rows run from home 0 to home 15 even though no home side scored more than 2.
        QCOMPARE(lines.at(33), "     15: " + none.repeated(16));
        QCOMPARE(lines.mid(34),
                 (QStringList{line63, QString(), QString(),
                              "Ergebnisverteilung nach Heimsieg/Ue/Auswärtssieg", " ",
                              "Heimsiege ......... :    2", "Unentschieden ..... :    5",
                              "Auswärtssiege ..... :    1", line63}));
    }

    void resultsBeyondFifteenGoalsWidenTheMatrix()
    {
        Season s = statSeason(4);
        // A single result sets only game 1, Team 1 at home to Team 4.
        setDay(s, 1, {"17:0"});
        const QStringList lines = torvio::resultFrequencies(s).text.plainLines();
        QCOMPARE(lines.at(4), QStringLiteral(" Platz  1:    Ergebnis 17: 0 =    1 mal "));
        // 17 goals widens both the columns and the rows to 17.
        QVERIFY(lines.contains(QStringLiteral(
            "           0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 Gast")));
        QVERIFY(
            lines.contains(QStringLiteral("     17:   1") + QStringLiteral("  -").repeated(17)));
    }

    void highestScoringGames()
    {
        Season s = statSeason(4);
        // Team 4 is the favourite, so its name is bold in the 3:3 line.
        s.favouriteShort = QStringLiteral("T4");
        // The 4:1 has only 5 goals and is left out.
        setDay(s, 1, {"3:3", "4:1"}); // 6 goals, 5 goals
        setDay(s, 2, {"6:2", "0:0"}); // 8
        setDay(s, 3, {"2:4", "1:1"}); // 6
        setDay(s, 5, {"5:2"});        // 7
        const TextReport report = torvio::highestScoringGames(s);
        QCOMPARE(report.pointSize, 11.0);
        auto game = [](const char* matchday, const char* home, const char* away,
                       const char* result) {
            return matchday + QStringLiteral(". Spieltag: ") +
                   QString::fromLatin1(home).leftJustified(20) + " - " +
                   QString::fromLatin1(away).leftJustified(20) + "  " + result;
        };
        // equal totals in the order of the Shell sort from matchday order
        QCOMPARE(report.text.plainLines(),
                 (QStringList{
                     QString(), " Die torreichsten Spiele der Saison mit mindestens 6 Toren ",
                     QString(60, QLatin1Char('-')), game(" 2", "Team 3", "Team 1", "6:2"),
                     game(" 5", "Team 1", "Team 3", "5:2"), game(" 1", "Team 1", "Team 4", "3:3"),
                     game(" 3", "Team 1", "Team 2", "2:4")}));
        // The fourth game listed, matchday 1's 3:3, is the one with Team 4.
        QVERIFY(isBold(report.text.lines()[5], QStringLiteral("Team 4")));
    }

    void leadersAndPlacements()
    {
        Season s = statSeason(4);
        // With the deduction Team 1 stays on no points although it wins all three of its games.
        s.team(1).deduction = 99;     // wins everything, has no points
        setDay(s, 1, {"2:0", "1:0"}); // 1-4, 3-2
        setDay(s, 3, {"1:0", "0:2"}); // 1-2, 4-3 (matchday 2 unplayed)
        setDay(s, 4, {"0:5", "1:1"}); // 4-1, 2-3
        s.favouriteShort = QStringLiteral("T3");
        // One row per matchday up to the last played; the unplayed matchday 2 repeats matchday 1's
        // leader and totals.
        const StatList list = std::get<StatList>(torvio::leaders(s));
        QCOMPARE(rowTexts(list),
                 (QStringList{"Team 3|1. SpTg|1|0|0|1:0|3", "Team 3|2. SpTg|1|0|0|1:0|3",
                              "Team 3|3. SpTg|2|0|0|3:0|6", "Team 3|4. SpTg|2|1|0|4:1|7"}));
        QVERIFY(list.rows[0].favourite);
        const PlacementGrid grid = std::get<PlacementGrid>(torvio::placements(s, 1));
        // second on goal difference with no points; a matchday without results repeats it
        QCOMPARE(grid.positions, (std::vector<int>{2, 2, 2, 3, 0, 0}));
        // A header row of matchday numbers, then one row per place with a ● for each matchday the
        // club held it: n + 1 = 5 rows.
        const std::vector<QStringList> rows = grid.rows();
        QCOMPARE(rows.size(), size_t(5));
        QCOMPARE(rows[0], (QStringList{"", "1", "2", "3", "4", "5", "6"}));
        QCOMPARE(rows[2], (QStringList{"2.", "●", "●", "●", "", "", ""}));
        QCOMPARE(rows[3], (QStringList{"3.", "", "", "", "●", "", ""}));
        QCOMPARE(rows[1], (QStringList{"1.", "", "", "", "", "", ""}));
    }
};

// Runs the tests without a GUI application; the .moc include supplies the Q_OBJECT code for a
// class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSeasonStats)
#include "tst_seasonstats.moc"
