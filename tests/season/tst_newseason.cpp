/*
 * Checks the validators for a new season's header text, the file name a new season gets, and the
 * blank plan it starts from. headerFields_data lists a field, a text and the expected verdict for
 * each row. headerFields sends each row to one of four validators, and only the start-year check
 * takes the current year, fixed at 2026 so the rows stay stable. blankPlan builds a four-club
 * round robin and sets a date. It then calls startBlankPlan with two or six carried-over clubs and
 * checks every team name, matchday date and pairing slot afterwards.
 */
#include "season/NewSeason.h"
#include "season/Season.h"

#include "common/Seasons.h"

#include <QTest>

using namespace torvio;

// The header values a season may have, and the blank plan a new season
// starts from.
class TestNewSeason : public QObject
{
    Q_OBJECT
private slots:
    // Seen from 2026, 1962 and 2027 pass while 1961 and 2028 fail, so the accepted window reaches
    // one year past the given current year. The row with a leading zero still reads as 2010,
    // because the year is taken by its number.
    void headerFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // the start year by its number, in a year 2026
        QTest::newRow("year 1962") << "year"
                                   << "1962" << true;
        QTest::newRow("year 1961") << "year"
                                   << "1961" << false;
        QTest::newRow("year next year") << "year"
                                        << "2027" << true;
        QTest::newRow("year after next") << "year"
                                         << "2028" << false;
        QTest::newRow("year with a zero before") << "year"
                                                 << "02010" << true;
        QTest::newRow("year empty") << "year"
                                    << "" << false;
        // the others only as a listed value, as a whole
        for (const char* t : {"4", "16", "18", "20", "22"})
            QTest::addRow("clubs %s", t) << "clubs" << t << true;
        // These near misses fail because the text must equal a listed value as a whole: '018' is
        // not '18', and '2', '17' and '24' are not in the list.
        for (const char* t : {"2", "17", "018", "", "24"})
            QTest::addRow("clubs '%s'", t) << "clubs" << t << false;
        QTest::newRow("points 2") << "points"
                                  << "2" << true;
        QTest::newRow("points 3") << "points"
                                  << "3" << true;
        // Only 2 and 3 pass; '03' fails because it is compared as a whole string, unlike the year.
        for (const char* t : {"1", "4", "03", ""})
            QTest::addRow("points '%s'", t) << "points" << t << false;
        QTest::newRow("relegated 1") << "relegated"
                                     << "1" << true;
        QTest::newRow("relegated 6") << "relegated"
                                     << "6" << true;
        // Only 1 and 6 are shown passing, while 0, 7, 12 and empty text fail.
        for (const char* t : {"0", "7", "12", ""})
            QTest::addRow("relegated '%s'", t) << "relegated" << t << false;
    }
    void headerFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        // Any field other than year, clubs and points reaches isValidRelegatedCount.
        const bool valid = field == QLatin1String("year")     ? isValidStartYear(text, 2026)
                           : field == QLatin1String("clubs")  ? isValidTeamCount(text)
                           : field == QLatin1String("points") ? isValidPointsPerWin(text)
                                                              : isValidRelegatedCount(text);
        QTEST(valid, "valid");
    }

    // The name joins the start year with the last two digits of the following year: 1999 gives
    // liga1999.00, wrapping past the century, and 2010 gives liga2010.11.
    void newFileName()
    {
        QCOMPARE(newSeasonFileName(1999), QStringLiteral("liga1999.00"));
        QCOMPARE(newSeasonFileName(2010), QStringLiteral("liga2010.11"));
    }

    // A planned season set up anew: the carried-over clubs in front, every
    // date "Datum", every pairing empty in both halves.
    void blankPlan_data()
    {
        QTest::addColumn<int>("carried");
        // Two carried clubs leave places 3 and 4 to placeholders; with six, the loop below expects
        // only the first four to take places.
        QTest::newRow("fewer clubs than places") << 2;
        QTest::newRow("more clubs than places") << 6;
    }
    void blankPlan()
    {
        QFETCH(int, carried);
        // The date set on matchday 1 must be replaced by startBlankPlan, which the loop at the end
        // checks.
        Season s = roundRobin(4, QStringLiteral("liga2010.11"), 3);
        s.setMatchdayDate(1, QStringLiteral("20.08.2010"));
        QList<RegisterEntry> clubs;
        for (int i = 1; i <= carried; ++i)
            clubs.append({QStringLiteral("C%1").arg(i), QStringLiteral("Club %1").arg(i)});
        startBlankPlan(s, clubs);
        // Place i expects carried club i while i <= carried, otherwise T<i> and Team <i>; with six
        // carried clubs, all four places hold C1 to C4.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(s.team(i).shortName,
                     i <= carried ? QStringLiteral("C%1").arg(i) : QStringLiteral("T%1").arg(i));
            QCOMPARE(s.team(i).longName, i <= carried ? QStringLiteral("Club %1").arg(i)
                                                      : QStringLiteral("Team %1").arg(i));
        }
        // Every matchday, second half included, must show the placeholder date and 0 in all four
        // pairing slots.
        for (int m = 1; m <= s.matchdayCount(); ++m) {
            QCOMPARE(s.matchdayDate(m), QStringLiteral("Datum"));
            for (int slot = 1; slot <= 4; ++slot)
                QCOMPARE(s.pairing(slot, m), 0);
        }
    }
};

QTEST_MAIN(TestNewSeason)
#include "tst_newseason.moc"
