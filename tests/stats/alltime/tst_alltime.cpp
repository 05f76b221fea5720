/*
 * Checks the all-time statistics over an archive of season files: the season range and labels,
 * reading an archive season, running catalogue kinds, and arranging and marking the resulting
 * lines. Kinds run through evaluate, over a FixtureArchive of four-club seasons written into a
 * temporary folder or over the shipped data folder. An evaluation walks the seasons up to the
 * given last year, adds a message for each missing season file and text lines for the rest. Tests
 * read those lines whole, by a contained label, or at fixed columns with mid. Runs on shipped data
 * tie the numbers to real final tables.
 */
#include "ArchiveFixture.h"

#include "season/SeasonFileReader.h"
#include "standings/Table.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/Catalogue.h"

#include <QTest>

#include <algorithm>

using namespace torvio;
using namespace torvio::alltime;

namespace {

// The shipped line of a season in an evaluation, or an empty text.
QString lineOf(const Evaluation& e, const QString& label)
{
    // Returns the first line containing the label, or an empty text, so a missing line makes the
    // comparison fail instead of crashing.
    for (const EvaluationLine& line : e.lines)
        if (line.text.contains(label))
            return line.text;
    return {};
}

ChosenTeams team(const QString& shortName, const QString& longName)
{
    // Chooses one club by short and long name; the two remaining members stay empty.
    return ChosenTeams{shortName, longName, {}, {}};
}

} // namespace

class TestAllTime : public QObject
{
    Q_OBJECT
private slots:
    void seasonRange_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("year");
        // With the box checked, the last season is the one starting in the current year from 1
        // July on, and the year before until 30 June. With it cleared, it is one season earlier
        // still, so 2009 both on 1 July 2010 and in January 2011.
        QTest::newRow("30 June, box checked") << QDate(2010, 6, 30) << true << 2009;
        QTest::newRow("1 July, box checked") << QDate(2010, 7, 1) << true << 2010;
        QTest::newRow("1 July, box cleared") << QDate(2010, 7, 1) << false << 2009;
        QTest::newRow("January, box cleared") << QDate(2011, 1, 15) << false << 2009;
    }
    void seasonRange()
    {
        QFETCH(QDate, today);
        QFETCH(bool, current);
        QFETCH(int, year);
        QCOMPARE(lastSeasonYear(today, current), year);
        // The label joins the start year and the last two digits of the next year, so 1999 gives
        // "1999.00".
        QCOMPARE(seasonLabelForStartYear(1999), QStringLiteral("1999.00"));
        QCOMPARE(seasonMissingMessage(1975),
                 QStringLiteral("Saisondatei 1975.76 nicht gefunden ! "));
    }

    // Names exactly as in the file, six-character short names whole, dates
    // without a number normalised, a damaged file refused.
    void archiveReader()
    {
        FixtureSeason s = allHomeWins(1990);
        // A six-character short name and a long name with blanks at both ends must come back
        // exactly as written.
        s.teams[0] = QStringLiteral("\"ABCDEF\",\" Alpha Stadt \",0,\"M\"");
        // An empty date and the placeholder both read as the placeholder. A real date is kept even
        // when its year is not the season's.
        s.dates[0] = QString();
        s.dates[1] = QStringLiteral("TT.MM.JJJJ");
        s.dates[2] = QStringLiteral("03.08.2009");
        const auto archive = readArchiveSeason(s.bytes(), 1990);
        QVERIFY(archive.ok());
        QCOMPARE(archive->label, QStringLiteral("1990.91"));
        QCOMPARE(archive->season.team(1).shortName, QStringLiteral("ABCDEF"));
        QCOMPARE(archive->season.team(1).longName, QStringLiteral(" Alpha Stadt "));
        QCOMPARE(archive->season.matchdayDate(1), QStringLiteral("TT.MM.JJJJ"));
        QCOMPARE(archive->season.matchdayDate(2), QStringLiteral("TT.MM.JJJJ"));
        QCOMPARE(archive->season.matchdayDate(3), QStringLiteral("03.08.2009"));
        // The file holds pairings for matchdays 1 to 3 only; matchdays 4 to 6 come from swapping
        // home and away.
        QCOMPARE(archive->season.pairing(2, 4), 1); // second half mirrored
        // Results are looked up by home and away team.
        QCOMPARE(archive->season.result(3, 4), QStringLiteral("1:0"));

        const QByteArray bytes = s.bytes();
        // Files cut after 0, 10 or 200 bytes, or short of their last 8 bytes, which loses the
        // final result lines, are all refused.
        for (int cut : {0, 10, 200, int(bytes.size()) - 8})
            QVERIFY2(!readArchiveSeason(bytes.left(cut), 1990).ok(),
                     qPrintable(QString::number(cut)));
    }

    // A missing season: its message, no line, and the walk goes on.
    void missingSeason()
    {
        FixtureArchive archive;
        // Files exist only for 1963 and 1965, and the range runs to 1966.
        archive.add(allHomeWins(1963));
        archive.add(allHomeWins(1965));
        const Evaluation e = evaluate(32, archive.folder(), 1966);
        // One message per missing season, in year order; the missing seasons get no line.
        QCOMPARE(e.messages, QStringList({seasonMissingMessage(1964), seasonMissingMessage(1966)}));
        // All twelve games end 1:0, so each season has 12 goals.
        QCOMPARE(texts(e),
                 QStringList({QStringLiteral("Saison 1963.64:      12 Gesamt-Tore   "),
                              QStringLiteral("Saison 1965.66:      12 Gesamt-Tore   ")}));
        QCOMPARE(e.header, QStringLiteral("5582 Die meisten Gesamt-Tore pro Saison"));
    }

    // A result that begins with a letter counts nowhere; a tie goes to the
    // club listed first; the 2-point rule in the home record.
    void seasonRecords()
    {
        FixtureArchive archive;
        FixtureSeason s = allHomeWins(1963);
        // "abc" replaces Alpha's home game against Beta, and the 3:3 draw replaces Delta's home
        // win over Alpha.
        s.results[{1, 2}] = QStringLiteral("abc");
        s.results[{4, 1}] = QStringLiteral("3:3");
        archive.add(s);
        // Ten 1:0 games and the 3:3 draw make 16 goals; "abc" adds none.
        QCOMPARE(texts(evaluate(32, archive.folder(), 1963)),
                 QStringList{QStringLiteral("Saison 1963.64:      16 Gesamt-Tore   ")});
        // Wins: Alpha 2, Beta 3, Gamma 3, Delta 2 → Beta, the first of the two.
        QCOMPARE(texts(evaluate(24, archive.folder(), 1963)),
                 QStringList{QStringLiteral("Saison 1963.64:   3 Siege   Beta")});
        // Beta's three home wins make 6:0 points under the 2-point rule.
        QCOMPARE(texts(evaluate(17, archive.folder(), 1963)),
                 QStringList{
                     QStringLiteral("  Saison 1963.64:  BETA = 6:0 Punkte  ( 2-Punkte-Regel )")});
        // The same results, now under the 3-point rule, as a 1964 season; the 1963 file stays in
        // the folder.
        s.pointsPerWin = 3;
        s.year = 1964;
        archive.add(s);
        // Three wins at 3 points each give 9; only the first line is compared.
        QCOMPARE(texts(evaluate(17, archive.folder(), 1964)).first(),
                 QStringLiteral("  Saison 1964.65:  BETA = 9 Punkte  ( 3-Punkte-Regel )"));
        // Kind 34: 16 goals in the 11 games played ("abc" is none), cut, not
        // rounded: 1,4545… → "1,45".
        QCOMPARE(
            texts(evaluate(34, archive.folder(), 1963)),
            QStringList{QStringLiteral(
                "Saison 1963.64:    1,45   Tore pro Spiel bei   16 Gesamt-Toren in  11 Spielen")});
    }

    // A result that does not parse is a game not played: the eternal table,
    // a club's record by opponent and the season's own table all leave it out.
    void unparsableResultIsUnplayed_data()
    {
        QTest::addColumn<QString>("result");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("dashes") << QStringLiteral("-:-");
        QTest::newRow("plus sign") << QStringLiteral("+1:0");
        QTest::newRow("colon first") << QStringLiteral(":3");
    }
    void unparsableResultIsUnplayed()
    {
        QFETCH(QString, result);
        FixtureArchive archive;
        archive.addRegister(
            {QStringLiteral("\"AAA\",\"Alpha\""), QStringLiteral("\"BBB\",\"Beta\""),
             QStringLiteral("\"CCC\",\"Gamma\""), QStringLiteral("\"DDD\",\"Delta\"")});
        FixtureSeason s = allHomeWins(1990);
        s.results[{1, 2}] = result; // Alpha at home against Beta, matchday 1
        archive.add(s);

        // Alpha: five games, the two home wins left and three away defeats.
        const QString eternal =
            lineOf(evaluate(37, archive.folder(), 1990), QStringLiteral("Alpha"));
        // Columns 32 to 50 hold games, wins, draws and defeats: 5, 2, 0 and 3.
        QCOMPARE(eternal.mid(32, 19), QStringLiteral("   5    2    0    3"));
        // Against Beta only the game at Beta's counts: one game, one defeat.
        const QString beta = lineOf(evaluate(39, archive.folder(), 1990,
                                             team(QStringLiteral("AAA"), QStringLiteral("Alpha"))),
                                    QStringLiteral("Beta"));
        // The Beta line is compared in two column windows that overlap by one character.
        QCOMPARE(beta.mid(26, 15), QStringLiteral("   1   0  0  0 "));
        QCOMPARE(beta.mid(40, 10), QStringLiteral("   0  0  1"));

        // The season's own table must skip the unparsable result as well.
        const auto read = readArchiveSeason(s.bytes(), 1990);
        QVERIFY(read.ok());
        const Table table = computeTable(read->season, 1, 6, TableMode::Overall);
        const StandingsRow& alpha =
            *std::find_if(table.rows.begin(), table.rows.end(),
                          [](const StandingsRow& r) { return r.team == 1; });
        QCOMPARE(alpha.overall.games, 5);
        // Matchday 1 holds the unparsable game and shows a dot although it lies inside the range.
        // Alpha then loses away on matchdays 2, 4 and 6 (N) and wins at home on 3 and 5 (s).
        QCOMPARE(alpha.formCurve, QStringLiteral(".NsNsN"));
    }

    // Kind 16 lists the worst difference first although its keys are negative.
    void worstDifferenceFirst()
    {
        FixtureArchive archive;
        FixtureSeason a = allHomeWins(1963);
        // Alpha's 0:9 at home, two 1:0 home wins and three 0:1 away defeats give 2:12, a
        // difference of -10.
        a.results[{1, 2}] = QStringLiteral("0:9");
        archive.add(a);
        // In an all-home-wins season every club has 3:3, a difference of 0.
        archive.add(allHomeWins(1964));
        const QStringList lines = texts(evaluate(16, archive.folder(), 1964));
        // One line per season, with the 1963 line first.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(
                     QStringLiteral("  Saison 1963.64:  ALPHA = 2:12 Tore / Differenz: -10")),
                 qPrintable(lines[0]));
        QVERIFY(lines[1].contains(QStringLiteral("Differenz: 0")));
    }

    // Upper case is full Unicode upper case.
    void upperCase()
    {
        FixtureArchive archive;
        FixtureSeason s = allHomeWins(1963);
        // The long name holds "ß", which full upper case turns into "SS".
        s.teams[0] = QStringLiteral("\"BW\",\"Blau-Weiß 90\",0,\"\"");
        // 9:0 plus two 1:0 home wins give this club 11 goals.
        s.results[{1, 2}] = QStringLiteral("9:0");
        archive.add(s);
        QCOMPARE(texts(evaluate(11, archive.folder(), 1963)),
                 QStringList{QStringLiteral("  Saison 1963.64:  BLAU-WEISS 90 =  11 Tore")});
    }

    // Seasons are ranked by the main table: the goal quotient up to 1968,
    // a deduction of 99 sets the points to 0.
    void oneRanking()
    {
        FixtureArchive archive;
        FixtureSeason s;
        s.year = 1963;
        // Sets the relegated count of the season to 3.
        s.relegated = 3;
        // Alpha 3 wins; Beta and Gamma 2 points each: Beta 4:1 (quotient 4,
        // difference 3), Gamma 10:6 (quotient 1,67, difference 4).
        s.results = {{{1, 2}, QStringLiteral("1:0")}, {{3, 1}, QStringLiteral("0:1")},
                     {{1, 4}, QStringLiteral("1:0")}, {{2, 4}, QStringLiteral("3:0")},
                     {{2, 3}, QStringLiteral("0:0")}, {{3, 4}, QStringLiteral("10:5")},
                     {{4, 1}, QStringLiteral("0:0")}};
        archive.add(s);
        // Kind 36's line for 1963.64 begins with Beta, so the ranking behind it must put Beta
        // ahead of Gamma on equal points. That holds by goal quotient, the rule for a 1963 season,
        // not by difference.
        const QString betaLine =
            lineOf(evaluate(36, archive.folder(), 1963), QStringLiteral("1963.64"));
        // (five of the twelve games are open: the season is still running)
        QVERIFY2(betaLine.startsWith(QStringLiteral("1963.64 (laufend): Beta")),
                 qPrintable(betaLine));

        s.year = 1964;
        // A deduction of 99 sets Alpha's points to 0, dropping it from first to fourth in the
        // 1964.65 line of kind 35.
        s.teams[0] = QStringLiteral("\"AAA\",\"Alpha\",99,\"\"");
        archive.add(s);
        const Evaluation gaps = evaluate(35, archive.folder(), 1964);
        QVERIFY2(lineOf(gaps, QStringLiteral("1964.65")).contains(QStringLiteral("|  4. Alpha")),
                 qPrintable(lineOf(gaps, QStringLiteral("1964.65"))));
    }

    void arrangeAndMark()
    {
        CatalogueKind kind = *kindAt(36);
        Evaluation e;
        // Each line is given as key and text.
        e.lines = {{QStringLiteral(" 538"), QStringLiteral("b Hamburger SV")},
                   {QStringLiteral("0001"), QStringLiteral("title")},
                   {QStringLiteral(" 538"), QStringLiteral("a")},
                   {QStringLiteral(" 540"), QStringLiteral("c")}};
        // The result matches a stable descending sort of the keys as text. "0001" comes before "
        // 540" because '0' sorts above a blank, and the two " 538" lines keep their input order.
        arrangeLines(e, kind);
        QCOMPARE(texts(e), QStringList({QStringLiteral("title"), QStringLiteral("c"),
                                        QStringLiteral("b Hamburger SV"), QStringLiteral("a")}));
        // The line sorted to the top is red; the next one is not.
        QVERIFY(e.lines[0].red);
        QVERIFY(!e.lines[1].red);
        // The favourite is matched ignoring case.
        markFavouriteLines(e, kind, QStringLiteral("hamburger sv"));
        QVERIFY(e.lines[2].favourite);
        QVERIFY(!e.lines[3].favourite);
        // Marking again under kind 38 clears the earlier mark on the same line.
        markFavouriteLines(e, *kindAt(38), QStringLiteral("Hamburger SV"));
        QVERIFY(!e.lines[2].favourite);
    }

    // A long name is found whole and cut to any of the name columns the
    // kinds give it (20, 23, 25 characters); a short name is not found in a
    // longer one's cut.
    // A season with an open game ranks among the finished ones with its
    // numbers so far; every line it has in a list of season totals says that
    // it is still running, and no finished season's line does.
    void runningSeasonMarked_data()
    {
        QTest::addColumn<int>("kind");
        // Each kind listed is run over the same small archive of one finished and one running
        // season.
        for (int kind : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30,
                         31, 32, 33, 34, 35, 36, 49})
            QTest::addRow("kind %d", kind) << kind;
    }
    void runningSeasonMarked()
    {
        QFETCH(int, kind);
        FixtureArchive archive;
        archive.add(allHomeWins(1963));
        FixtureSeason running = allHomeWins(1964);
        // Removing Delta's home game against Alpha leaves a game open, so 1964.65 counts as
        // running.
        running.results.erase({4, 1}); // matchday 6 still to play
        archive.add(running);
        const Evaluation e = evaluate(kind, archive.folder(), 1964);
        int finished = 0, open = 0;
        // Each kind must give exactly one line per season here, and only the running season's line
        // carries the "(laufend)" note.
        for (const EvaluationLine& line : e.lines) {
            finished += line.text.contains(QStringLiteral("1963.64")) ? 1 : 0;
            open += line.text.contains(QStringLiteral("1964.65")) ? 1 : 0;
            QVERIFY2(!line.text.contains(QStringLiteral("1963.64 (laufend)")), qPrintable(line.text));
            if (line.text.contains(QStringLiteral("1964.65")))
                QVERIFY2(line.text.contains(QStringLiteral("1964.65 (laufend)")),
                         qPrintable(line.text));
            // Lines that have fields carry the note there as well, with a slash in the label.
            if (!line.fields.isEmpty() && line.text.contains(QStringLiteral("1964.65")))
                QVERIFY(line.fields.contains(QStringLiteral("1964/65 (laufend)")));
        }
        QCOMPARE(finished, 1);
        QCOMPARE(open, 1);
    }

    void markingFindsCutNames_data()
    {
        QTest::addColumn<QString>("favourite");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("marked");
        const QString bmg = QStringLiteral("Borussia Mönchengladbach");
        // Cuts to 20 and 23 characters and the whole name are found, in capitals too. A cut to 19,
        // another club sharing the first word, or a cut of a shorter name is not found.
        QTest::newRow("cut to 20") << bmg << "1987.88: 1. Borussia Mönchenglad  68 Pkt" << true;
        QTest::newRow("cut to 23") << bmg << "07 Borussia Mönchengladba  12" << true;
        QTest::newRow("whole") << bmg << "Borussia Mönchengladbach - FC Bayern" << true;
        QTest::newRow("capitals") << bmg << "BORUSSIA MÖNCHENGLAD" << true;
        QTest::newRow("cut to 19") << bmg << "Borussia Mönchengla" << false;
        QTest::newRow("other club") << bmg << "Borussia Dortmund" << false;
        QTest::newRow("exactly 20") << "SpVgg Greuther Fürth"
                                    << "x SpVgg Greuther Fürth 1" << true;
        QTest::newRow("short name") << "Hamburger SV"
                                    << "Hamburger S" << false;
    }
    void markingFindsCutNames()
    {
        QFETCH(QString, favourite);
        QFETCH(QString, text);
        QFETCH(bool, marked);
        Evaluation e;
        e.lines = {{QStringLiteral("1"), text}};
        // Each case marks a single line under kind 9.
        markFavouriteLines(e, *kindAt(9), favourite);
        QCOMPARE(e.lines[0].favourite, marked);
    }

    // A season of the range whose file does not exist yet (the current one,
    // before anybody made its file) gives its message once per evaluation,
    // in every kind, and the seasons before it are evaluated all the same.
    void missingCurrentSeasonOnce_data()
    {
        QTest::addColumn<int>("position");
        // One row per catalogue kind, named by its position.
        for (const CatalogueKind& kind : catalogue())
            QTest::newRow(qPrintable(QString::number(kind.position))) << kind.position;
    }
    void missingCurrentSeasonOnce()
    {
        QFETCH(int, position);
        // Reads the shipped team register and chooses two clubs, so that kinds needing chosen
        // teams have them.
        const TeamRegister teams =
            *readRegisterFile(QStringLiteral(TORVIO_DATA "/Daten/alleteams.dat"));
        EvaluationInput input;
        input.folder = DataFolder(QStringLiteral(TORVIO_DATA "/Daten"));
        input.teams = teams;
        input.chosen = {QStringLiteral("FCB"), QStringLiteral("FC Bayern München"),
                        QStringLiteral("HSV"), QStringLiteral("Hamburger SV")};
        // On 1 September 2026 with the box checked, the last season starts in 2026, and the
        // shipped folder has no file for it.
        input.lastYear = lastSeasonYear(QDate(2026, 9, 1), true);
        QCOMPARE(input.lastYear, 2026);
        QVERIFY(!input.folder.contains(seasonFileNameForStartYear(2026)));
        const Evaluation evaluation = runKind(*kindAt(position), input);
        // Exactly one message, for 2026, while lines from the earlier seasons still appear.
        QCOMPARE(evaluation.messages, QStringList{seasonMissingMessage(2026)});
        QVERIFY(!evaluation.lines.empty());
    }

    void catalogueTexts()
    {
        // Kind positions run from 1 to 49; position 50 has no kind.
        QCOMPARE(int(catalogue().size()), 49);
        QCOMPARE(kindAt(1)->defaultHeader(), QStringLiteral("5551 Längste Siegesserien      "));
        QCOMPARE(kindAt(49)->text, QStringLiteral("Herbstmeister - Deutscher Meister"));
        QVERIFY(!kindAt(50));
        // Every kind has an evaluate function set.
        for (const CatalogueKind& kind : catalogue())
            QVERIFY2(kind.evaluate, qPrintable(kind.text));
    }

    // Real facts of the shipped seasons.
    void champions()
    {
        // Up to 2024 kind 23 gives a red heading line, then one line per season from 1963 on, 62
        // in all.
        const Evaluation e = evaluate(23, kShipped, 2024);
        QVERIFY(e.messages.isEmpty());
        QCOMPARE(int(e.lines.size()), 63);
        QVERIFY(e.lines[0].red);
        const QStringList expected = {QStringLiteral("1. FC Köln"),
                                      QStringLiteral("SV Werder Bremen"),
                                      QStringLiteral("TSV 1860 München"),
                                      QStringLiteral("Eintracht Braunschweig"),
                                      QStringLiteral("1. FC Nürnberg"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Borussia Mönchengladbach"),
                                      QStringLiteral("Borussia Mönchengladbach"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Borussia Mönchengladbach"),
                                      QStringLiteral("Borussia Mönchengladbach"),
                                      QStringLiteral("Borussia Mönchengladbach"),
                                      QStringLiteral("1. FC Köln"),
                                      QStringLiteral("Hamburger SV"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Hamburger SV"),
                                      QStringLiteral("Hamburger SV"),
                                      QStringLiteral("VfB Stuttgart"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("SV Werder Bremen"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("1. FC Kaiserslautern"),
                                      QStringLiteral("VfB Stuttgart"),
                                      QStringLiteral("SV Werder Bremen"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Borussia Dortmund"),
                                      QStringLiteral("Borussia Dortmund"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("1. FC Kaiserslautern"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Borussia Dortmund"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("SV Werder Bremen"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("VfB Stuttgart"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("VfL Wolfsburg"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Borussia Dortmund"),
                                      QStringLiteral("Borussia Dortmund"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Bayer 04 Leverkusen"),
                                      QStringLiteral("FC Bayern München")};
        QCOMPARE(expected.size(), 62);
        for (int i = 0; i < 62; ++i) {
            const QString line = e.lines[i + 1].text;
            // Each season line holds its label, ": " and the club's name cut to 20 characters.
            QVERIFY2(line.contains(seasonLabelForStartYear(1963 + i) + QStringLiteral(": ") + expected[i].left(20)),
                     qPrintable(line));
        }
    }

    void records()
    {
        const Evaluation points = evaluate(30, kShipped, 2024);
        QCOMPARE(points.lines[0].text,
                 QStringLiteral("Saison 2012.13:  91 Punkte   FC Bayern München"));
        // Kinds 14 and 13 are checked only on their 1965.66 line.
        QVERIFY(lineOf(evaluate(14, kShipped, 2024), QStringLiteral("1965.66"))
                    .contains(QStringLiteral("TASMANIA 1900 BERLIN =  108 Tore")));
        QVERIFY(lineOf(evaluate(13, kShipped, 2024), QStringLiteral("1965.66"))
                    .contains(QStringLiteral("15  erzielte Tore:    Tasmania 1900 Berlin")));
        const Evaluation relegated = evaluate(36, kShipped, 2024);
        QVERIFY(relegated.lines[0].red);
        // Lines of kind 36 are found by season label and club name, then checked for a points
        // part.
        QVERIFY(lineOf(relegated, QStringLiteral("1997.98: Karlsruher SC"))
                    .contains(QStringLiteral("  38: 0 ")));
        QVERIFY(lineOf(relegated, QStringLiteral("1998.99: 1. FC Nürnberg"))
                    .contains(QStringLiteral("  37: 0 ")));
    }

    // The eternal table's games and goals are the sums of all final tables.
    void eternalTableSums()
    {
        // Up to 2025 kind 37 gives a red heading, then one line per club.
        const Evaluation e = evaluate(37, kShipped, 2025);
        QVERIFY(e.lines[0].red);
        QCOMPARE(e.lines[0].text,
                 QStringLiteral(
                     "Pl. Mannschaft                Spiele  gw   ue   vl    Tore        Punkte"));
        QVERIFY2(e.lines[1].text.startsWith(QStringLiteral(" 1. FC Bayern München")),
                 qPrintable(e.lines[1].text));
        long long games = 0, goals = 0;
        for (const QString& name : kShipped.seasonFiles()) {
            // The range 1 to 99 reaches past the last matchday, so each table holds every played
            // game of its season.
            const Table table = computeTable(*SeasonFileReader().readFile(kShipped.find(name)), 1,
                                             99, TableMode::Overall);
            for (const StandingsRow& row : table.rows) {
                games += row.overall.games;
                // Summing goals for over all clubs counts each goal once.
                goals += row.overall.goalsFor;
            }
        }
        long long listedGames = 0, listedGoals = 0;
        for (size_t i = 1; i < e.lines.size(); ++i) {
            const QString t = e.lines[i].text;
            // Each club line holds games in columns 32 to 35 and goals for in 54 to 57.
            listedGames += t.mid(32, 4).trimmed().toLongLong();
            listedGoals += t.mid(54, 4).trimmed().toLongLong();
        }
        QCOMPARE(listedGames, games);
        QCOMPARE(listedGoals, goals);
    }

    void teamKinds()
    {
        const Evaluation none = evaluate(38, kShipped, 2024);
        // Without a chosen team, kind 38 writes a dash for each season.
        QCOMPARE(lineOf(none, QStringLiteral("1963.64")), QStringLiteral("Saison 1963.64:  - "));
        const Evaluation placements = evaluate(
            38, kShipped, 2024, team(QStringLiteral("MSV"), QStringLiteral("MSV Duisburg")));
        QVERIFY2(lineOf(placements, QStringLiteral("1963.64"))
                     .startsWith(QStringLiteral("Saison 1963.64:   2. Platz  MSV Duisburg")),
                 qPrintable(lineOf(placements, QStringLiteral("1963.64"))));
        // The index works out to the last line, which begins with two blanks.
        QCOMPARE(placements.lines[placements.lines.size() - 0 - 1 - 0].text.left(2),
                 QStringLiteral("  "));

        const Evaluation record = evaluate(
            39, kShipped, 2025, team(QStringLiteral("FCB"), QStringLiteral("FC Bayern München")));
        QCOMPARE(
            record.header,
            QStringLiteral("Bilanz einer Mannschaft nach Gegnern     ~~ FC Bayern München ~~ "));
        QVERIFY(record.lines[0].red);
        const QString stuttgart = lineOf(record, QStringLiteral("VfB Stuttgart"));
        // Club lines hold the opponent's name in columns 3 to 25 and the game count in 26 to 29.
        QVERIFY2(stuttgart.mid(3, 23).trimmed() == QStringLiteral("VfB Stuttgart") &&
                     stuttgart.mid(26, 4) == QStringLiteral(" 114"),
                 qPrintable(stuttgart));
    }
};

// Runs every slot without a display.
QTEST_GUILESS_MAIN(TestAllTime)
#include "tst_alltime.moc"
