/*
 * Tests the matchday plan, a page of fixed-width text that buildMatchdayPlan builds from a Season,
 * a Table from computeTable and the coming kick-offs from kickOffList. The page holds a standings
 * block with overall, home and away columns, then the next matchday's games with blank result and
 * tip boxes, then a look ahead to the matchday after it. Most checks go by character column, so a
 * change to any field width shows up here. The helpers for kick-off times and dates (shiftTime,
 * shiftDay, sortKickOffs, weekdayDate) are checked at the end. fixture() gives a small season of
 * four clubs, two games per matchday and six matchdays.
 */
#include "common/Seasons.h"
#include "standings/MatchdayPlan.h"

#include <QRegularExpression>
#include <QTest>

using namespace torvio;

namespace {
Season fixture()
{
    return fixtureSeason(QStringLiteral("Liga1968.69"));
}
} // namespace

class TestMatchdayPlan : public QObject
{
    Q_OBJECT
private slots:
    void linesOfThePlan()
    {
        Season s = fixture();
        // A 30-letter name checks that long names are cut to 19 letters plus an ellipsis.
        s.team(2).longName = QStringLiteral("A club name of thirty letters");
        // The table covers matchdays 1 to 4, so matchday 5 is the one the plan shows next.
        const Table t = computeTable(s, 1, 4, TableMode::Overall);
        const QStringList lines = buildMatchdayPlan(s, t, kickOffList(s)).plainLines();
        QCOMPARE(lines[0], QStringLiteral(" "));
        QCOMPARE(lines[1], QStringLiteral("Saison 1968.69          Gesamt ----------------------- | Heimspiele ----------| Auswärtsspiele-------"));
        QCOMPARE(lines[2], QStringLiteral(" # Verein               Sp gw ue vl Tore    Quo    Pkt | gw ue vl Tore    Pkt | gw ue vl Tore    Pkt "));
        QCOMPARE(lines[3], QString(101, QLatin1Char('-')));
        // Worked numbers: 2 won and 2 drawn give 6:2 points; goals 12:11 at home plus 4:2 away
        // make 16:13, and 16 / 13 shows as the quotient 1,23 with a comma.
        QCOMPARE(lines[4], QStringLiteral(" 1 Alpha München         4  2  2  0  16:13  1,23   6:2 |  1  1  0 12:11   3:1 |  1  1  0   4:2   3:1 "));
        QVERIFY2(lines[5].startsWith(QStringLiteral(" 2 A club name of thir…  4")), qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines[8], QString(101, QLatin1Char('-')));
        // every column stands under its heading: the bars line up
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(lines[i].indexOf(QLatin1Char('|')), i == 3 ? -1 : 55);
        // After the four club rows and their closing rule, a line of 66 equals signs opens the
        // matchday part.
        QCOMPARE(lines[11], QString(66, QLatin1Char('=')));
        QCOMPARE(lines[12], QStringLiteral("5. Spieltag ") + QString(52, QLatin1Char(' ')) + QStringLiteral("Ergebnis   | Tipp |"));
        // matchday 5 mirrors matchday 2 (4-1, 2-3): 1-4 and 3-2
        QCOMPARE(lines[14], QStringLiteral("07.09.68 15:30 | Alpha München        - Delta, Ost          ") + QStringLiteral("   |     :     |      |"));
        // A rule of 95 dashes follows each game line.
        QCOMPARE(lines[15], QString(95, QLatin1Char('-')));
        // one matchday follows, and its date is not set yet
        QCOMPARE(lines[19], QStringLiteral("Der letzte Spieltag: "));
        QCOMPARE(lines[20], QStringLiteral(" 6. Spieltag am Datum"));
    }

    // The headings are as long as the rows, and each caption stands over its
    // column: a caption's last letter falls in its column, the bars on the bars.
    void headingsStandOverTheirColumns_data()
    {
        QTest::addColumn<int>("played");
        QTest::newRow("matchday 5 next") << 4;
        QTest::newRow("matchday 12 next") << 11;
    }
    void headingsStandOverTheirColumns()
    {
        QFETCH(int, played);
        Season s = shippedSeason(QStringLiteral("Liga2009.10"));
        // Clearing every result after played makes played + 1 the next matchday.
        for (int m = played + 1; m <= s.matchdayCount(); ++m)
            for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
        const StyledText plan = buildMatchdayPlan(s, computeTable(s, 1, played, TableMode::Overall), kickOffList(s));
        const QStringList lines = plan.plainLines();
        const QString row = lines[4];
        QCOMPARE(row.size(), 101);
        QCOMPARE(lines[1].size(), 101);
        QCOMPARE(lines[2].size(), 101);
        // The helper returns the positions of every bar in a line, used to compare headings with
        // rows.
        auto bars = [](const QString& line) {
            QList<int> at;
            for (int i = 0; i < line.size(); ++i)
                if (line[i] == QLatin1Char('|'))
                    at << i;
            return at;
        };
        QCOMPARE(bars(lines[1]), bars(row));
        QCOMPARE(bars(lines[2]), bars(row));
        // every caption lies within the field below it
        const QString heading = lines[2];
        // These are (start, width) pairs for the fields of a table row: rank, name, games, won,
        // drawn, lost, goals, value and points. Two blocks at 57 and 80 add five fields each for
        // home and away.
        QList<std::pair<int, int>> fields = {{0, 2}, {3, 20}, {24, 2}, {27, 2}, {30, 2}, {33, 2},
                                             {36, 6}, {43, 5}, {49, 5}};
        for (int block : {57, 80})
            fields << std::pair{block, 2} << std::pair{block + 3, 2} << std::pair{block + 6, 2}
                   << std::pair{block + 9, 5} << std::pair{block + 15, 5};
        for (const auto& [start, width] : fields)
            QVERIFY2(row.mid(start, width).trimmed().size() > 0 && row[start + width] == QLatin1Char(' '), qPrintable(row));
        // Each heading word is a run of characters other than space and bar; it must lie wholly
        // inside one field, and there must be as many words as fields, 9 + 2 × 5 = 19.
        static const QRegularExpression word(QStringLiteral("[^ |]+"));
        int words = 0;
        for (auto it = word.globalMatch(heading); it.hasNext(); ++words) {
            const QRegularExpressionMatch m = it.next();
            bool inside = false;
            for (const auto& [start, width] : fields)
                inside = inside || (m.capturedStart() >= start && m.capturedEnd() <= start + width);
            QVERIFY2(inside, qPrintable(m.captured() + QStringLiteral(" at %1").arg(m.capturedStart())));
        }
        QCOMPARE(words, int(fields.size()));
        QCOMPARE(heading.mid(78), QStringLiteral("| gw ue vl Tore    Pkt "));
        // The home heading from column 55 must equal the away heading from column 78, 23
        // characters each.
        QCOMPARE(heading.mid(55, 23), heading.mid(78));

        // the matchday heading: "Ergebnis" opens the result box, the bars
        // fall on the games' bars, in the size of the games on paper
        int headingLine = -1, gameLine = -1;
        for (int i = 0; i < lines.size(); ++i) {
            // The matchday heading is found by its number, and the game line is the first line
            // that ends in the empty boxes.
            if (lines[i].startsWith(QStringLiteral("%1. Spieltag ").arg(played + 1)))
                headingLine = i;
            if (gameLine < 0 && lines[i].endsWith(QStringLiteral("|     :     |      |")))
                gameLine = i;
        }
        QVERIFY(headingLine > 0 && gameLine > headingLine);
        const QString game = lines[gameLine];
        const QString title = lines[headingLine];
        // A game line has two bars before its boxes, one after the time and one after the pairing;
        // the title's bars must match the game's remaining two.
        QCOMPARE(bars(title), bars(game).mid(2));
        // Searching from index 20 skips the bar after the kick-off time, so Ergebnis must start
        // one character past the bar that opens the result box.
        QCOMPARE(title.indexOf(QStringLiteral("Ergebnis")), game.indexOf(QLatin1Char('|'), 20) + 1);
        // The offset -2 skips the bar on the last character, so this finds the bar before the tip
        // box; Tipp must start two characters past it.
        QCOMPARE(title.indexOf(QStringLiteral("Tipp")), game.lastIndexOf(QLatin1Char('|'), -2) + 2);
        QCOMPARE(plan.lines()[headingLine].runs.first().style.pointSize,
                 plan.lines()[gameLine].runs.first().style.pointSize);
    }

    void goalsStandWhole()
    {
        Season s = fixture();
        // Two 99-goal wins push the goals to three digits, and the six-character field at column
        // 36 must show 202:13 whole.
        s.setResult(1, 2, QStringLiteral("99:1"));
        s.setResult(1, 3, QStringLiteral("99:10"));
        const Table t = computeTable(s, 1, 4, TableMode::Overall);
        const QString line = buildMatchdayPlan(s, t, {}).plainLines().at(4);
        QCOMPARE(line.mid(36, 6), QStringLiteral("202:13"));
    }

    // Real figures of three digits in the overall block, each season cut
    // after the matchday that shows them.
    void wideFiguresOfRealSeasons_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("matchday");
        QTest::addColumn<QString>("club");
        QTest::addColumn<QString>("goals");
        QTest::addColumn<QString>("value");
        // The value column shows the goal difference for later seasons, as in 101 − 38 = 63, and
        // the goal quotient through 1968, as in 15 / 108 = 0,14 and 10 / 1 = 10,00.
        QTest::newRow("101:38 in 1971/72") << "Liga1971.72" << 34 << "FC Bayern München" << "101:38" << "   63";
        QTest::newRow("15:108 in 1965/66") << "Liga1965.66" << 34 << "Tasmania 1900 Berlin" << "15:108" << " 0,14";
        QTest::newRow("113:32 in 2025/26") << "Liga2025.26" << 31 << "FC Bayern München" << "113:32" << "   81";
        QTest::newRow("quotient 10,00 in 1968/69") << "Liga1968.69" << 3 << "FC Bayern München" << "  10:1" << "10,00";
    }
    void wideFiguresOfRealSeasons()
    {
        QFETCH(QString, file);
        QFETCH(int, matchday);
        QFETCH(QString, club);
        Season s = shippedSeason(file);
        for (int m = matchday + 1; m <= s.matchdayCount(); ++m)
            for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
        QCOMPARE(s.lastPlayedMatchday(), matchday);
        const QStringList lines =
            buildMatchdayPlan(s, computeTable(s, 1, matchday, TableMode::Overall), kickOffList(s)).plainLines();
        QString line;
        for (const QString& l : lines)
            if (l.mid(3, 20).trimmed() == club.left(20))
                line = l;
        QVERIFY2(!line.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        QTEST(line.mid(36, 6), "goals");
        QTEST(line.mid(43, 5), "value");
        QCOMPARE(line.indexOf(QLatin1Char('|')), 55);
        // The heading switches from Quo to Diff after the 1968 start year, matching the rows
        // above.
        QCOMPARE(lines[2].mid(44, 4), s.startYear() <= 1968 ? QStringLiteral("Quo ") : QStringLiteral("Diff"));
        // a rule of 95 minus signs follows every game line
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].endsWith(QStringLiteral("|     :     |      |")))
                QCOMPARE(lines[i + 1], QString(95, QLatin1Char('-')));
    }

    void favouriteInBoldRedEverywhere()
    {
        const Season s = fixture();
        const StyledText plan = buildMatchdayPlan(s, computeTable(s, 1, 4, TableMode::Overall), kickOffList(s));
        int marked = 0;
        for (const StyledLine& line : plan.lines())
            for (const TextRun& run : line.runs)
                if (run.text == QStringLiteral("Alpha München")) {
                    QVERIFY(run.style.bold);
                    // The plan marks the favourite in bright red, 255, 0, 0, unlike the fixture
                    // list's 192, 0, 0.
                    QVERIFY(run.style.color == (Rgb{255, 0, 0}));
                    ++marked;
                }
        QVERIFY(marked >= 3); // table, kick-off line, preview
        Season none = s;
        none.favouriteShort.clear();
        // Without a favourite nothing is bold, and an empty kick-off list works here too.
        const StyledText plain = buildMatchdayPlan(none, computeTable(none, 1, 4, TableMode::Overall), {});
        for (const StyledLine& line : plain.lines())
            for (const TextRun& run : line.runs)
                QVERIFY(!run.style.bold);
    }

    // A name longer than 20 characters stands cut: the favourite is marked by
    // what the plan shows of it.
    void longFavouriteMarkedByItsShownName()
    {
        Season s = fixture();
        // The 24-letter name is cut to "Borussia Mönchengla…", and the bold marking has to follow
        // the cut text.
        s.team(1).longName = QStringLiteral("Borussia Mönchengladbach");
        const StyledText plan = buildMatchdayPlan(s, computeTable(s, 1, 4, TableMode::Overall), kickOffList(s));
        int marked = 0;
        for (const StyledLine& line : plan.lines())
            for (const TextRun& run : line.runs) {
                // No run other than the cut favourite's name may be bold.
                QVERIFY(!run.style.bold || run.text == QStringLiteral("Borussia Mönchengla…"));
                if (run.text == QStringLiteral("Borussia Mönchengla…") && run.style.bold &&
                    run.style.color == (Rgb{255, 0, 0}))
                    ++marked;
            }
        QVERIFY(marked >= 3); // table, kick-off line, preview
    }

    void seasonOver()
    {
        Season s = fixture();
        // Filling game 3–4 and every game of matchdays 5 and 6 leaves nothing open, so no
        // kick-offs remain.
        s.setResult(3, 4, QStringLiteral("1:0"));
        for (int m = 5; m <= 6; ++m)
            for (int g = 1; g <= 2; ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QStringLiteral("0:0"));
        QVERIFY(kickOffList(s).isEmpty());
        const QStringList lines = buildMatchdayPlan(s, computeTable(s, 1, 6, TableMode::Overall), {}).plainLines();
        QVERIFY(lines.last().startsWith(QStringLiteral("Die Saison ist beendet")));
    }

    void shifting_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("after");
        QTest::newRow("earlier") << "15:30" << -30 << "15:00";
        // Shifts are clamped to the range 15:00 to 22:00: a time already at a bound stays there.
        QTest::newRow("not before 15:00") << "15:00" << -30 << "15:00";
        QTest::newRow("later") << "21:30" << 30 << "22:00";
        QTest::newRow("not after 22:00") << "22:00" << 30 << "22:00";
    }
    void shifting()
    {
        QFETCH(QString, time);
        QFETCH(int, minutes);
        KickOff k;
        k.time = time;
        shiftTime(k, minutes);
        QTEST(k.time, "after");
    }

    void sortingAcrossTheTurnOfTheCentury()
    {
        KickOff a, b;
        a.date = QDate(1999, 12, 31);
        b.date = QDate(2000, 1, 1);
        // Shifting by zero days returns true and fills dateText from the date as dd.MM.yy.
        QVERIFY(shiftDay(a, 0) && shiftDay(b, 0));
        QList<KickOff> games = {b, a};
        sortKickOffs(games);
        // As text, "01.01.00" would sort before "31.12.99", so this result shows that the order
        // follows the dates themselves.
        QCOMPARE(games.first().dateText, QStringLiteral("31.12.99"));
        KickOff undated;
        undated.dateText = QStringLiteral("Datum");
        // An undated kick-off showing Datum cannot be shifted, and shiftDay reports false.
        QVERIFY(!shiftDay(undated, 1));
        // weekdayDate puts a two-letter weekday in front of the date.
        QCOMPARE(weekdayDate(QStringLiteral("15.08.2009")), QStringLiteral("Sa 15.08.2009"));
    }
};

QTEST_MAIN(TestMatchdayPlan)
#include "tst_matchdayplan.moc"
