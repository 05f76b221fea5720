/*
 * Tests the cross table and the printed fixture list, both built from a Season. crossCell decides
 * for each home and away pair whether a cell shows a result, the date of its matchday, a
 * placeholder for an unpaired game, or, on the diagonal, part of a banner that the diagonal cells
 * spell together. crossTableCorner supplies the corner label and crossTableTooltip the hover text.
 * buildFixtureList turns the season or one half of it into StyledText, whose plain lines and
 * styled runs are both checked. Most cases load a shipped season file by name through
 * shippedSeason.
 */
#include "common/Seasons.h"
#include "standings/CrossTable.h"
#include "standings/FixtureList.h"

#include <QDate>
#include <QTest>

using namespace torvio;

class TestCrossTable : public QObject
{
    Q_OBJECT
private slots:
    void cells()
    {
        Season s = shippedSeason(QStringLiteral("Liga2025.26"));
        QCOMPARE(crossCell(s, 1, 2).kind, CrossCell::Result);
        QCOMPARE(crossCell(s, 1, 2).text, s.result(1, 2));
        // an open game shows the date of its matchday: the first game of
        // the last matchday, still to be played in the shipped file
        const int last = s.matchdayCount();
        const int home = s.homeTeam(1, last);
        const int away = s.awayTeam(1, last);
        QVERIFY(s.result(home, away).isEmpty());
        QCOMPARE(matchdayOfPairing(s, home, away), last);
        QCOMPARE(crossCell(s, home, away).kind, CrossCell::Date);
        QCOMPARE(crossCell(s, home, away).text, s.matchdayDate(last));
        QVERIFY(QDate::fromString(crossCell(s, home, away).text, QStringLiteral("dd.MM.yyyy")).isValid());
        // a pairing no matchday holds
        Season unpaired(4);
        unpaired.seasonFileName = QStringLiteral("Liga2030.31");
        // An unpaired cell shows the placeholder Datum and has no tooltip.
        QCOMPARE(crossCell(unpaired, 1, 2).text, QStringLiteral("Datum"));
        QCOMPARE(crossCell(unpaired, 1, 2).kind, CrossCell::Unpaired);
        QVERIFY(crossTableTooltip(unpaired, 1, 2).isEmpty());
    }

    void diagonal_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("diagonal");
        // With 18 clubs the diagonal spells 18 characters, and with 16 clubs it stops after
        // "1963."; with 20 clubs it still gives only 18 characters, so two of its cells add
        // nothing.
        QTest::newRow("18 clubs") << "Liga2009.10" << "BUNDESLIGA*2009.10";
        QTest::newRow("16 clubs") << "Liga1963.64" << "BUNDESLIGA*1963.";
        QTest::newRow("20 clubs") << "Liga1991.92" << "BUNDESLIGA*1991.92";
    }
    void diagonal()
    {
        QFETCH(QString, file);
        const Season s = shippedSeason(file);
        QString text;
        for (int i = 1; i <= s.teamCount(); ++i)
            text += crossCell(s, i, i).text;
        QTEST(text, "diagonal");
        // mid(4) drops the leading "Liga", so Liga2009.10 gives the corner label "BL-Saison
        // 2009.10".
        QCOMPARE(crossTableCorner(s), QStringLiteral("BL-Saison ") + file.mid(4));
    }

    void tooltip()
    {
        const Season s = shippedSeason(QStringLiteral("Liga2009.10"));
        const int home = s.homeTeam(1, 7);
        const int away = s.awayTeam(1, 7);
        // The matchday number is padded to two places, and two spaces come before the weekday.
        QCOMPARE(crossTableTooltip(s, home, away), QStringLiteral(" 7. Spieltag am  Samstag 26.09.2009 "));
        // A club against itself has no game, so the diagonal gets no tooltip.
        QVERIFY(crossTableTooltip(s, home, home).isEmpty());
    }

    void fixtureLines_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("longNames");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("heading") << 0 << true << 0 << "1. FUßBALL-BUNDESLIGA";
        QTest::newRow("season") << 0 << true << 1 << "SAISON 2009.10";
        QTest::newRow("title") << 1 << true << 2 << "Spielplan Hinrunde";
        QTest::newRow("matchday") << 0 << true << 5 << "1. Spieltag am 08.08.2009";
        // The home name is padded to 20 before " - ": "VfL Wolfsburg" (13 letters) gets 8 spaces;
        // the away name is padded to 20 and followed by two spaces and the score.
        QTest::newRow("long game") << 0 << true << 6 << "VfL Wolfsburg        - VfB Stuttgart         2:0";
        QTest::newRow("long name padded to 20") << 0 << true << 11 << "1. FSV Mainz 05      - Bayer 04 Leverkusen   2:2";
        // Short names are padded to 5 in the same way, so "WOB" gets two spaces before the
        // separating space.
        QTest::newRow("short game") << 0 << false << 6 << "WOB   - VFB    2:0";
        // With 18 clubs the first half has 17 matchdays, so the second half starts at 18, with
        // home and away swapped and its own result.
        QTest::newRow("second half starts at n") << 2 << true << 5 << "18. Spieltag am 16.01.2010";
        QTest::newRow("second half mirrored") << 2 << true << 6 << "VfB Stuttgart        - VfL Wolfsburg         3:1";
    }
    void fixtureLines()
    {
        QFETCH(int, period);
        QFETCH(bool, longNames);
        QFETCH(int, line);
        const Season s = shippedSeason(QStringLiteral("Liga2009.10"));
        QTEST(buildFixtureList(s, FixturePeriod(period), longNames).plainLines().at(line), "text");
    }

    void fixturesOpenUndatedAndFavourite()
    {
        Season s = shippedSeason(QStringLiteral("Liga2009.10"));
        s.setResult(s.homeTeam(1, 1), s.awayTeam(1, 1), QString());
        // A placeholder date passes through into the matchday heading unchanged.
        s.setMatchdayDate(2, QStringLiteral("Datum"));
        s.favouriteShort = QStringLiteral("HSV");
        const StyledText list = buildFixtureList(s, FixturePeriod::Season, true);
        QVERIFY(list.plainLines().at(6).endsWith(QStringLiteral("  _____")));
        QVERIFY(list.plainLines().contains(QStringLiteral("2. Spieltag am Datum")));
        int marked = 0;
        for (const StyledLine& line : list.lines())
            for (const TextRun& run : line.runs)
                if (run.text == QStringLiteral("Hamburger SV")) {
                    QVERIFY(run.style.bold);
                    QVERIFY(run.style.color == (Rgb{192, 0, 0}));
                    ++marked;
                }
        // Hamburger SV plays on each of the 34 matchdays of an 18-club season, and each of its
        // appearances is bold dark red.
        QCOMPARE(marked, 34);
        // Borussia Mönchengladbach stands on the left in its 17 home games.
        QVERIFY(list.plainLines().filter(QStringLiteral("Borussia Mönchengla… - ")).size() == 17); // cut to 20, and said so
        // The list with short names carries no colour at all, not even for the favourite.
        const StyledText shortList = buildFixtureList(s, FixturePeriod::Season, false);
        for (const StyledLine& line : shortList.lines())
            for (const TextRun& run : line.runs)
                QVERIFY(!run.style.color);
    }
};

QTEST_GUILESS_MAIN(TestCrossTable)
#include "tst_crosstable.moc"
