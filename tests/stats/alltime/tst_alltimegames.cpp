// Runs, single games, matchdays, pairings, result frequencies and league
// membership over made-up archives and the shipped seasons.
#include "ArchiveFixture.h"

#include "stats/alltime/Archive.h"
#include "stats/alltime/Catalogue.h"
#include "stats/alltime/Runs.h"

#include <QTest>

using namespace torvio;
using namespace torvio::alltime;

namespace {

// Gathers the sort key of each evaluation line in list order, so a test can check the ranking and
// the key format apart from the printed text.
QStringList keys(const Evaluation& e)
{
    QStringList lines;
    for (const EvaluationLine& line : e.lines)
        lines << line.key;
    return lines;
}

// Fills only the first two members with a short and a long name and leaves the other two empty;
// oneClub uses it to pick a single club.
ChosenTeams team(const QString& shortName, const QString& longName)
{
    return ChosenTeams{shortName, longName, {}, {}};
}

// Fills the first and third members with two short names and leaves both long names empty; kind 21
// reads them as home club and away club.
ChosenTeams pairing(const QString& home, const QString& away)
{
    return ChosenTeams{home, {}, away, {}};
}

// Matchdays 1 … 6 of the fixture: 1-2 3-4 | 3-1 2-4 | 1-4 2-3 | 2-1 4-3 | 1-3 4-2 | 4-1 3-2.
// Alpha (1) wins all its six games; every other game is a home draw 1:1.
FixtureSeason alphaWinsAll(int year)
{
    FixtureSeason s;
    s.year = year;
    // Slot 0 is club 1, so Alpha gets a long name with ß and a blank; runsOverSeasons expects it
    // in capitals as BLAU-WEISS 90 BERLIN.
    s.teams[0] = QStringLiteral("\"BW90\",\"Blau-Weiß 90 Berlin\",0,\"\"");
    for (int h = 1; h <= 4; ++h)
        for (int a = 1; a <= 4; ++a)
            if (h != a)
                s.results[{h, a}] = QStringLiteral("1:1");
    s.results[{1, 2}] = QStringLiteral("2:0");
    s.results[{3, 1}] = QStringLiteral("0:1");
    // Twelve goals give a two-digit score, which the goal runs shorten to the digit "1" for both
    // Alpha's scored and Delta's conceded string.
    s.results[{1, 4}] = QStringLiteral("12:0");
    s.results[{2, 1}] = QStringLiteral("0:2");
    s.results[{1, 3}] = QStringLiteral("1:0");
    s.results[{4, 1}] = QStringLiteral("0:4");
    return s;
}

} // namespace

class TestAllTimeGames : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a mark string, the expected length of the longest run of 'S' and its 1-based
    // start; 0 and 0 mean no run.
    void longestRun_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("start");
        QTest::newRow("none") << QStringLiteral("NNU--") << 0 << 0;
        QTest::newRow("whole") << QStringLiteral("SSSS") << 4 << 1;
        // Two runs of three, at positions 2 and 6: the earlier start wins the tie.
        QTest::newRow("earliest of two") << QStringLiteral("NSSSUSSSN") << 3 << 2;
        QTest::newRow("longer later") << QStringLiteral("SSNSSSS") << 4 << 4;
        // '-' breaks a run just like any other mark, so the two runs of three are not joined into
        // seven.
        QTest::newRow("split by a game without result") << QStringLiteral("SSS-SSS") << 3 << 1;
    }
    void longestRun()
    {
        QFETCH(QString, run);
        QFETCH(int, length);
        QFETCH(int, start);
        int found = 0;
        // The start comes back through the out-parameter and the length as the return value; both
        // are checked.
        QCOMPARE(alltime::longestRun(run, QLatin1Char('S'), &found), length);
        QCOMPARE(found, start);
    }

    // One character per matchday and club; digits of goals for kinds 4 and 5;
    // a game without result leaves "-"; sized by the season's matchdays.
    void runStrings()
    {
        FixtureSeason s = alphaWinsAll(1990);
        s.results.erase({2, 1}); // matchday 4 not played
        const auto archive = readArchiveSeason(s.bytes(), 1990);
        QVERIFY(archive.ok());
        // Outcome marks: a lower-case letter for a home game, a capital for an away game.
        const auto outcome = alltime::runStrings(archive->season, RunMarks::Outcome);
        // Clubs are indexed from 1, so four clubs give five entries.
        QCOMPARE(int(outcome.size()), 5);
        // Alpha: home win s on matchday 1, away win S at Gamma on 2, home s on 3, '-' for the
        // erased game on 4, home s on 5, away S at Delta on 6.
        QCOMPARE(outcome[1], QStringLiteral("sSs-sS"));
        // Beta: away defeat N at Alpha, home draws u against Delta and Gamma, the open game, then
        // away draws U at Delta and Gamma.
        QCOMPARE(outcome[2], QStringLiteral("Nuu-UU"));
        // Alpha's goals by matchday: 2, 1, 12 shown as 1, the open game, 1, 4.
        QCOMPARE(alltime::runStrings(archive->season, RunMarks::GoalsScored)[1],
                 QStringLiteral("211-14"));
        // Delta concedes 12 on matchday 3: its first digit.
        QCOMPARE(alltime::runStrings(archive->season, RunMarks::GoalsConceded)[4],
                 QStringLiteral("111114"));
        // Delta scores 1 and 1 away, 0 at home against Alpha's 12:0, then 1 and 1 at home, and 0
        // in its 0:4 against Alpha.
        QCOMPARE(alltime::runStrings(archive->season, RunMarks::GoalsScored)[4],
                 QStringLiteral("110110"));
    }

    // A run within a season is listed in capitals (ß as SS); a run that ends
    // a season does not continue into the next; a game without a result ends
    // a run.
    void runsOverSeasons()
    {
        // In 1991 the erased Beta–Alpha game splits Alpha's wins into 3 and 2, so only the six
        // wins of 1990 are listed.
        FixtureArchive archive;
        archive.add(alphaWinsAll(1990));
        FixtureSeason split = alphaWinsAll(1991);
        split.results.erase({2, 1}); // matchday 4
        archive.add(split);
        // Kind 1 covers every season up to 1991; the line names the season, the length, the club
        // in capitals and the first and last matchday.
        QCOMPARE(
            texts(evaluate(1, archive.folder(), 1991)),
            QStringList{QStringLiteral(
                "  Saison 1990.91:   6 Siege   BLAU-WEISS 90 BERLIN   vom  1. -  6. Spieltag")});
        // The key is the run length, zero-padded to two digits.
        QCOMPARE(keys(evaluate(1, archive.folder(), 1991)), QStringList{QStringLiteral("06")});

        // Alpha wins matchdays 4 to 6 of 1990 and 1 to 3 of 1991: two runs of three.
        FixtureArchive across;
        FixtureSeason first = alphaWinsAll(1990);
        first.results[{1, 2}] = QStringLiteral("0:0");
        first.results[{3, 1}] = QStringLiteral("1:1");
        first.results[{1, 4}] = QStringLiteral("0:0");
        // Alpha wins matchdays 1 to 3 of 1991 and then draws 4 to 6.
        FixtureSeason second = alphaWinsAll(1991);
        second.results[{2, 1}] = QStringLiteral("1:1");
        second.results[{1, 3}] = QStringLiteral("1:1");
        second.results[{4, 1}] = QStringLiteral("0:0");
        across.add(first);
        across.add(second);
        // Six wins in a row across the season break count as two runs of three, and kind 1 lists
        // neither.
        QVERIFY(texts(evaluate(1, across.folder(), 1991)).isEmpty());
        // Delta draws matchdays 1 to 5 of 1990: kind 2 lists runs of five.
        QCOMPARE(texts(evaluate(2, across.folder(), 1990)),
                 QStringList{QStringLiteral(
                     "  Saison 1990.91:   5 Unentschieden   DELTA   vom  1. -  5. Spieltag")});
    }

    // Kinds 8, 9, 10, 40: keys, texts and the order of the lines.
    void singleGames()
    {
        FixtureArchive archive;
        // Starting from the fixture's all-home-wins season, six games are changed across matchdays
        // 1 to 4.
        FixtureSeason s = allHomeWins(1990);
        s.results[{1, 2}] = QStringLiteral("8:0");  // matchday 1
        s.results[{3, 4}] = QStringLiteral("4:4");  // matchday 1
        s.results[{3, 1}] = QStringLiteral("12:0"); // matchday 2
        s.results[{2, 4}] = QStringLiteral("5:5");  // matchday 2
        s.results[{2, 3}] = QStringLiteral("1:9");  // matchday 3
        s.results[{4, 3}] = QStringLiteral("0:7");  // matchday 4
        archive.add(s);
        const Evaluation homeWins = evaluate(9, archive.folder(), 1990);
        // Key is winner's goals times ten minus loser's: 12:0 gives 120 and 8:0 gives 80; the
        // other home wins are left out.
        QCOMPARE(keys(homeWins), QStringList({QStringLiteral(" 120"), QStringLiteral("  80")}));
        // Names in columns of 20, the result right-aligned in four.
        auto line = [](const char* home, const char* away, const char* result, int column) {
            return QStringLiteral(" Saison 1990.91:  ") +
                   QString::fromUtf8(home).leftJustified(column) + QStringLiteral(" - ") +
                   QString::fromUtf8(away).leftJustified(column) + QStringLiteral("   ") +
                   QString::fromUtf8(result);
        };
        QCOMPARE(texts(homeWins).first(), line("Gamma", "Alpha", "12:0", 20));
        // Home defeats by the same key: 1:9 gives 90 − 1 = 89 and is listed before 0:7 (70).
        QCOMPARE(
            texts(evaluate(10, archive.folder(), 1990)),
            QStringList({line("Beta", "Gamma", " 1:9", 20), line("Delta", "Gamma", " 0:7", 20)}));
        const Evaluation draws = evaluate(40, archive.folder(), 1990);
        // Draws 5:5 and 4:4 give keys 1005 and 804, listed in that order.
        QCOMPARE(keys(draws), QStringList({QStringLiteral("1005"), QStringLiteral(" 804")}));
        // For draws the name columns are 15 wide instead of 20.
        QCOMPARE(texts(draws).last(), line("Gamma", "Delta", "4:4", 15)); // name + 10 blanks
        // Kind 8 ranks by total goals: 12:0 first, then the two ten-goal games 5:5 and 1:9; the
        // eight-goal 8:0 and 4:4 are not listed.
        QCOMPARE(
            texts(evaluate(8, archive.folder(), 1990)),
            QStringList({QStringLiteral(" Saison 1990.91:   12 Tore:   Gamma - Alpha   12:0"),
                         QStringLiteral(" Saison 1990.91:   10 Tore:   Beta - Delta    5:5"),
                         QStringLiteral(" Saison 1990.91:   10 Tore:   Beta - Gamma    1:9")}));
    }

    // Kinds 46 and 47: a matchday is judged when its last game has a result.
    void matchdays()
    {
        FixtureArchive archive;
        FixtureSeason s = allHomeWins(1990);
        // Matchday 1 is games 1-2 and 3-4; their goals add up to the total compared in kind 46.
        s.results[{1, 2}] = QStringLiteral("30:0"); // matchday 1: 30 + 11 = 41
        s.results[{3, 4}] = QStringLiteral("11:0");
        s.results[{3, 1}] = QStringLiteral("30:0"); // matchday 2: 40
        s.results[{2, 4}] = QStringLiteral("10:0");
        // Erasing 2-3 leaves matchday 3 without a total, so the 40 goals of 1-4 are not counted.
        s.results[{1, 4}] = QStringLiteral("40:0"); // matchday 3: last game open
        s.results.erase({2, 3});
        archive.add(s);
        // Only matchday 1 with 41 goals appears; matchday 2 with 40 does not.
        const Evaluation most = evaluate(46, archive.folder(), 1990);
        QCOMPARE(texts(most),
                 QStringList{QStringLiteral(" 41 Tore am   1. Spieltag der Saison 1990.91")});
        QCOMPARE(keys(most), QStringList{QStringLiteral(" 41")});
        // The fewest: matchdays 4, 5 and 6 each have two 1:0 home wins, all listed in matchday
        // order.
        QCOMPARE(texts(evaluate(47, archive.folder(), 1990)),
                 QStringList({QStringLiteral("  2 Tore am   4. Spieltag der Saison 1990.91"),
                              QStringLiteral("  2 Tore am   5. Spieltag der Saison 1990.91"),
                              QStringLiteral("  2 Tore am   6. Spieltag der Saison 1990.91")}));
    }

    // Kinds 41 to 44 for one club: its side, the result, the winner's goals
    // times ten minus the loser's as key; nothing without a club.
    void oneClub_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        const QString prefix = QStringLiteral(" Saison 1990.91:  ");
        QTest::newRow("41 home wins")
            << 41 << QStringList{prefix + QStringLiteral("Alpha - Beta    5:0")};
        QTest::newRow("42 away wins")
            << 42
            << QStringList({prefix + QStringLiteral("Delta - Alpha    1:6"),
                            prefix + QStringLiteral("Gamma - Alpha    0:5")});
        QTest::newRow("43 home defeats")
            << 43 << QStringList{prefix + QStringLiteral("Alpha - Delta    2:7")};
        QTest::newRow("44 away defeats")
            << 44 << QStringList{prefix + QStringLiteral("Beta - Alpha    9:1")};
    }
    void oneClub()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        FixtureArchive archive;
        FixtureSeason s = allHomeWins(1990);
        s.results[{1, 2}] = QStringLiteral("5:0");
        s.results[{1, 3}] = QStringLiteral("4:0"); // not more than four
        s.results[{3, 1}] = QStringLiteral("0:5");
        s.results[{4, 1}] = QStringLiteral("1:6");
        s.results[{1, 4}] = QStringLiteral("2:7");
        s.results[{2, 1}] = QStringLiteral("9:1");
        // Beta's short name begins with AAA but is not equal to it, so Beta's games are not taken
        // as Alpha's.
        s.teams[1] = QStringLiteral("\"AAAx\",\"Beta\",0,\"\""); // not the chosen club
        archive.add(s);
        // The club is picked by short name AAA; its long name goes into the header.
        const Evaluation e = evaluate(kind, archive.folder(), 1990,
                                      team(QStringLiteral("AAA"), QStringLiteral("Alpha")));
        QCOMPARE(texts(e), lines);
        QCOMPARE(e.header, kindAt(kind)->text + QStringLiteral("     ~~ Alpha ~~ "));
        // With no club chosen, every one of the four kinds lists nothing.
        QVERIFY(texts(evaluate(kind, archive.folder(), 1990)).isEmpty());
    }

    // Kind 21: one line per season with the first club at home, a missing
    // season left out, an open game shown with its date twice, the summary
    // and the form line.
    void pairingHistory()
    {
        FixtureArchive archive;
        FixtureSeason s = allHomeWins(1990);
        // The 1990 line shows Beta–Gamma, so in that season Beta (AAAB) stands for the chosen AAA.
        s.teams[1] = QStringLiteral("\"AAAB\",\"Beta\",0,\"\""); // contains AAA, listed later
        s.results[{2, 3}] = QStringLiteral("0:2");
        archive.add(s); // Beta (AAAB) – Gamma on matchday 3
        FixtureSeason open = allHomeWins(1992);
        open.results.erase({1, 3}); // Alpha – Gamma on matchday 5, not played
        archive.add(open);
        FixtureSeason without = allHomeWins(1993);
        // Slot 2 is club 3, so 1993 has no Gamma and its line shows "-¨-".
        without.teams[2] = QStringLiteral("\"EEE\",\"Epsilon\",0,\"\"");
        archive.add(without);
        FixtureSeason draw = allHomeWins(1994);
        draw.results[{1, 3}] = QStringLiteral("2:2");
        archive.add(draw);

        const Evaluation e = evaluate(21, archive.folder(), 1994,
                                      pairing(QStringLiteral("AAA"), QStringLiteral("CCC")));
        QCOMPARE(e.messages.last(), seasonMissingMessage(1991)); // and 1963 … 1989
        QCOMPARE(e.header, QStringLiteral("5571 Alle Ergebnisse einer Paarung"));
        // Seasons 1990, 1992, 1993 and 1994 give one line each; the open 1992 game shows its date
        // in place of a result; the summary counts the 1990 home defeat and the 1994 draw, and the
        // form line gives N then u.
        QCOMPARE(
            texts(e),
            QStringList({QStringLiteral("Saison 1990.91   15.08.1990   Beta - Gamma   0:2"),
                         QStringLiteral("Saison 1992.93   29.08.1990   Alpha - Gamma   29.08.1990"),
                         QStringLiteral("Saison 1993.94    -¨- "),
                         QStringLiteral("Saison 1994.95   29.08.1990   Alpha - Gamma   2:2"),
                         QStringLiteral(" "), QStringLiteral("Gesamtstatistik:"),
                         QStringLiteral("0 Heimsieg/e  | 1 Unentschieden | 1 Heimniederlage/n "),
                         QStringLiteral(" "), QStringLiteral("Formkurve:"), QStringLiteral("Nu")}));
        // Index 5 is "Gesamtstatistik:" and 8 is "Formkurve:", both bold; the counts on index 6
        // are not.
        QVERIFY(e.lines[5].bold && e.lines[8].bold && !e.lines[6].bold);

        // The return games; the same club twice and a missing choice meet nobody.
        QCOMPARE(texts(evaluate(21, archive.folder(), 1990,
                                pairing(QStringLiteral("CCC"), QStringLiteral("AAAB"))))
                     .first(),
                 QStringLiteral("Saison 1990.91   05.09.1990   Gamma - Beta   1:0"));
        // The same club twice, an empty away club and an empty choice all give one placeholder
        // season line and a summary of zeros.
        for (const ChosenTeams& chosen :
             {pairing(QStringLiteral("CCC"), QStringLiteral("CCC")),
              pairing(QStringLiteral("CCC"), QString()), ChosenTeams{}}) {
            const QStringList lines = texts(evaluate(21, archive.folder(), 1990, chosen));
            QCOMPARE(lines.first(), QStringLiteral("Saison 1990.91    -¨- "));
            // Index 3 is the count line: the one season line, a blank, then the heading.
            QCOMPARE(lines.at(3),
                     QStringLiteral("0 Heimsieg/e  | 0 Unentschieden | 0 Heimniederlage/n "));
        }
    }

    // Kinds 22 and 45: the matrix, the list by frequency, the outcome totals;
    // a result beyond 15 goals counts only in the totals.
    void resultFrequencies()
    {
        FixtureArchive archive;
        // Three results change; the other nine stay 1:0.
        FixtureSeason s = allHomeWins(1990); // twelve games
        s.results[{1, 2}] = QStringLiteral("0:13");
        s.results[{1, 3}] = QStringLiteral("2:2");
        s.results[{1, 4}] = QStringLiteral("16:0");
        archive.add(s);
        const QStringList matrix = texts(evaluate(22, archive.folder(), 1990));
        // Three head lines, sixteen rows for 0 to 15 home goals, three total lines and three
        // ranking lines.
        QCOMPARE(matrix.size(), 3 + 16 + 3 + 3);
        QCOMPARE(matrix.at(3), QStringLiteral(" Heim 0: ") + QStringLiteral("   - ").repeated(13));
        // Row 1 holds 9 in column 0, the nine 1:0 games.
        QCOMPARE(matrix.at(4), QStringLiteral("      1: ") + QStringLiteral("   9 ") +
                                   QStringLiteral("   - ").repeated(12));
        // The 2:2 draw gives 1 in row 2, column 2.
        QCOMPARE(matrix.at(5).left(24), QStringLiteral("      2:    -    -    1 "));
        // The ranking lists 1:0, 0:13 and 2:2; 16:0 exceeds 15 goals and is left out.
        QCOMPARE(matrix.mid(22), QStringList({QStringLiteral("Platz  1    1:0 =     9 mal "),
                                              QStringLiteral("Platz  2   0:13 =     1 mal "),
                                              QStringLiteral("Platz  3    2:2 =     1 mal ")}));
        const Evaluation sorted = evaluate(45, archive.folder(), 1990);
        // The totals still count 16:0: ten home wins (nine 1:0 plus 16:0), the 2:2 draw and the
        // 0:13 away win.
        QCOMPARE(texts(sorted),
                 QStringList({QStringLiteral(" Ergebnis  1: 0 =    9 mal "),
                              QStringLiteral(" Ergebnis  0:13 =    1 mal "),
                              QStringLiteral(" Ergebnis  2: 2 =    1 mal "), QStringLiteral(" "),
                              QStringLiteral("Ergebnisverteilung nach Heimsieg/Ue/Auswärtssieg"),
                              QStringLiteral("Heimsiege ......... :   10"),
                              QStringLiteral("Unentschieden ..... :    1"),
                              QStringLiteral("Auswärtssiege ..... :    1")}));
    }

    // Kind 48: one character per season of the range ("-" for a season that
    // cannot be read), the title first, the grid with one column per season.
    void membership()
    {
        FixtureArchive archive;
        // The register gives the grid rows; each entry is a short and a long name.
        archive.addRegister({QStringLiteral("\"AAA\",\"Alpha\""),
                             QStringLiteral("\"EEE\",\"Epsilon Sportverein Stadt\""),
                             QStringLiteral("\"CCC\",\"Gamma\"")});
        archive.add(allHomeWins(1963));
        FixtureSeason later = allHomeWins(1965);
        // In 1965 Epsilon takes Alpha's slot, so Alpha plays only in 1963 and Epsilon only in
        // 1965.
        later.teams[0] = QStringLiteral("\"EEE\",\"Epsilon\",0,\"\"");
        archive.add(later);
        const Evaluation e = evaluate(48, archive.folder(), 1965);
        // The missing 1964 file gives a message and a '-' in every club's marks.
        QCOMPARE(e.messages, QStringList{seasonMissingMessage(1964)});
        // Gamma plays in both readable seasons and is listed first; Epsilon's long name is cut to
        // 21 characters plus "…" to fill the 22-wide field.
        QCOMPARE(texts(e).mid(1),
                 QStringList({QStringLiteral("Gamma").leftJustified(22) + QStringLiteral("#-#"),
                              QStringLiteral("Alpha").leftJustified(22) + QStringLiteral("#--"),
                              QStringLiteral("Epsilon Sportverein S…--#")}));
        QVERIFY(texts(e).first().startsWith(QStringLiteral("Bundesliga-Saison  196|3____7|0")));
        QVERIFY(e.lines[0].red);
        QVERIFY(e.grid);
        const auto& cells = e.grid->cells;
        QCOMPARE(int(cells.size()), 4);
        // Header row: a label, one two-digit column per season, then the total column.
        QCOMPARE(cells[0],
                 QStringList({QStringLiteral("Team    /     Saison"), QStringLiteral("63"),
                              QStringLiteral("64"), QStringLiteral("65"),
                              QStringLiteral("Ligazugehörigkeit")}));
        // Gamma's row: l for each season played, '-' for the unreadable 1964, and its two seasons.
        QCOMPARE(cells[1],
                 QStringList({QStringLiteral("Gamma "), QStringLiteral("l"), QStringLiteral("-"),
                              QStringLiteral("l"), QStringLiteral("    2 Saison/s")}));
        // the grid has room for the whole name, the list's field cuts it
        QCOMPARE(cells[3][0], QStringLiteral("Epsilon Sportverein Stadt "));
        // Row 2 is Alpha; its cells carry the season as tooltip in the 1963 column and in the 1965
        // column.
        QCOMPARE(e.grid->tooltips[2][1], QStringLiteral("  Saison  1963/64 "));
        QCOMPARE(e.grid->tooltips[2][3], QStringLiteral("  Saison  1965/66 "));
        // The header row has no tooltips, either as an empty row or an empty cell.
        QVERIFY(e.grid->tooltips[0].isEmpty() || e.grid->tooltips[0][1].isEmpty());
    }

    // The grid runs on past 2022 with two-digit labels.
    void membershipGridPast2022()
    {
        FixtureArchive archive;
        archive.addRegister({QStringLiteral("\"AAA\",\"Alpha\"")});
        archive.add(allHomeWins(2025));
        const Evaluation e = evaluate(48, archive.folder(), 2025);
        // One label column, 63 season columns for 1963 to 2025, one total column.
        QCOMPARE(e.grid->cells[0].size(), 1 + 63 + 1);
        // Column i stands for season 1962 + i, so column 61 is 2023.
        QCOMPARE(e.grid->cells[0][61], QStringLiteral("23"));
        QCOMPARE(e.grid->cells[0][63], QStringLiteral("25"));
        QCOMPARE(e.grid->cells[1][63], QStringLiteral("l"));
        // No file for 2024, so Alpha's cell there is '-'.
        QCOMPARE(e.grid->cells[1][62], QStringLiteral("-"));
        QCOMPARE(e.grid->tooltips[1][63], QStringLiteral("  Saison  2025/26 "));
    }

    // Facts of the shipped seasons.
    void shippedRuns()
    {
        // Kind 1 over all shipped seasons up to 2025 reads every file without a message; the
        // longest win run comes first.
        const Evaluation wins = evaluate(1, kShipped, 2025);
        QVERIFY(wins.messages.isEmpty());
        QCOMPARE(wins.lines.front().text,
                 QStringLiteral(
                     "  Saison 2013.14:  19 Siege   FC BAYERN MÜNCHEN   vom  9. - 27. Spieltag"));
        // Kind 6 lists unbeaten runs; the whole 34-matchday season gives the key 34.
        const Evaluation unbeaten = evaluate(6, kShipped, 2025);
        QVERIFY(texts(unbeaten).contains(QStringLiteral(
            "  Saison 2023.24:  34 x unbesiegt   BAYER 04 LEVERKUSEN   vom  1. - 34. Spieltag")));
        QCOMPARE(unbeaten.lines.front().key, QStringLiteral("34"));
    }
    void shippedGames()
    {
        // The first home win is checked by prefix, since the 20-wide name field cuts the home
        // club's name.
        const QStringList homeWins = texts(evaluate(9, kShipped, 2025));
        QVERIFY2(homeWins.first().startsWith(
                     QStringLiteral(" Saison 1977.78:  Borussia Mönchengla… - Borussia Dortmund ")),
                 qPrintable(homeWins.first()));
        QVERIFY(homeWins.first().endsWith(QStringLiteral("12:0")));
        const QString homeDefeat = texts(evaluate(10, kShipped, 2025)).first();
        QVERIFY2(homeDefeat.contains(QStringLiteral("Tasmania 1900 Berlin")) &&
                     homeDefeat.contains(QStringLiteral("Meidericher SV")) &&
                     homeDefeat.endsWith(QStringLiteral(" 0:9")),
                 qPrintable(homeDefeat));
        const QString draw = texts(evaluate(40, kShipped, 2025)).first();
        QVERIFY2(draw.startsWith(QStringLiteral(" Saison 1973.74:  FC Schalke 04")) &&
                     draw.contains(QStringLiteral("FC Bayern München")) &&
                     draw.endsWith(QStringLiteral("5:5")),
                 qPrintable(draw));
        // Kind 46 puts the matchday with the most goals first.
        QCOMPARE(texts(evaluate(46, kShipped, 2025)).first(),
                 QStringLiteral(" 53 Tore am  32. Spieltag der Saison 1983.84"));
        QVERIFY(texts(evaluate(45, kShipped, 2025))
                    .first()
                    .startsWith(QStringLiteral(" Ergebnis  1: 1 = ")));
        // Kind 45's totals are all games with a result; the matrix holds them all.
        const QStringList sorted = texts(evaluate(45, kShipped, 2025));
        // The three total lines are parsed from column 22 on; in the made-up season "Heimsiege
        // ......... :   10" gives 10.
        long long total = 0;
        for (const QString& line : sorted.mid(sorted.size() - 3))
            total += line.mid(22).trimmed().toLongLong();
        long long listed = 0;
        // Leaving out the blank, the heading and the three totals leaves the ranking; its count
        // field is four characters from column 18, as "   9" in " Ergebnis  1: 0 =    9 mal ".
        for (const QString& line : sorted.first(sorted.size() - 5))
            listed += line.mid(18, 4).trimmed().toLongLong();
        QCOMPARE(listed, total);
    }
    void shippedMembership()
    {
        const Evaluation e = evaluate(48, kShipped, 2025);
        QVERIFY(e.messages.isEmpty());
        // If the register file can't be read, the register is empty and only the title line is
        // expected.
        const TeamRegister teams =
            readRegisterFile(kShipped.find(QStringLiteral("alleteams.dat"))).valueOr({});
        // One line per register entry plus the title line.
        QCOMPARE(int(e.lines.size()), int(teams.size()) + 1);
        std::map<QString, int> seasons;
        // Counts the seasons of each short name over every shipped season up to 2025, the same
        // range as the evaluation.
        walkSeasons(kShipped, 2025, nullptr, [&](const ArchiveSeason& a) {
            for (int i = 1; i <= a.season.teamCount(); ++i)
                ++seasons[a.season.team(i).shortName];
        });
        for (const RegisterEntry& entry : teams) {
            // Finds a club's line by the first 20 characters of its long name.
            const auto line =
                std::find_if(e.lines.begin(), e.lines.end(), [&](const EvaluationLine& l) {
                    return l.text.startsWith(entry.longName.left(20));
                });
            QVERIFY(line != e.lines.end());
            // The key and the number of '#' marks both equal the club's season count.
            QCOMPARE(line->key.trimmed().toInt(), seasons[entry.shortName]);
            QCOMPARE(int(line->text.count(QLatin1Char('#'))), seasons[entry.shortName]);
        }
        QCOMPARE(e.lines[1].text.left(22), QStringLiteral("SV Werder Bremen      "));
    }
};

// Runs the test slots without a GUI application.
QTEST_GUILESS_MAIN(TestAllTimeGames)
#include "tst_alltimegames.moc"
