/*
 * Runs the program's alltime command in a child process and checks its exit status, standard
 * output and standard error for several statistic kinds. Each test builds its arguments through
 * allTime, which puts the command word first. The --data option points at either the shipped data
 * folder or the test fixtures. The data-driven refusal rows share one check: the expected status,
 * nothing on standard output and a message on standard error.
 */
#include "common/CliRun.h"

#include <QTest>

using namespace torvio;

namespace {
using Output = CliOutput;

// Prepends the command word, so {"--data", dir, "32"} runs as "alltime --data dir 32".
Output allTime(const QStringList& args)
{
    return runCli(QStringList{QStringLiteral("alltime")} + args);
}
// Both paths join a build-time string macro with "/Daten" by literal concatenation, which
// QStringLiteral requires.
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");
const QString kFixtures = QStringLiteral(TORVIO_FIXTURES "/Daten");
} // namespace

class TestAllTimeCli : public QObject
{
    Q_OBJECT
private slots:
    // Header, then the lines with all their blanks; unreadable seasons on
    // standard error, and the exit status stays 0.
    void outputFormat()
    {
        // Kind 32 over the fixtures, stopping at the given last year; only one season up to there
        // can be read.
        const Output r = allTime({QStringLiteral("--data"), kFixtures, QStringLiteral("32"),
                                 QStringLiteral("--last-year"), QStringLiteral("1968")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.split(QLatin1Char('\n')).first(),
                 QStringLiteral("5582 Die meisten Gesamt-Tore pro Saison"));
        // Splitting on '\n' leaves an empty piece after the final newline, so 3 pieces mean the
        // header and exactly one season line.
        QCOMPARE(r.out.split(QLatin1Char('\n')).size(), 3); // header, one season, end
        QVERIFY(
            r.out.split(QLatin1Char('\n')).at(1).startsWith(QStringLiteral("Saison 1968.69 (laufend):    ")));
        QVERIFY(r.out.split(QLatin1Char('\n')).at(1).endsWith(QStringLiteral(" Gesamt-Tore   ")));
        // SkipEmptyParts drops that trailing empty piece, so this counts exactly the five messages
        // about seasons that could not be read.
        QCOMPARE(r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 5);
        QCOMPARE(r.err.split(QLatin1Char('\n')).first(),
                 QStringLiteral("Saisondatei 1963.64 nicht gefunden ! "));
    }

    void teamsAndFavourite()
    {
        // With --favourite naming the same club, the output ends with a summary that counts how
        // often each place was reached.
        const Output r =
            allTime({QStringLiteral("--data"), kData, QStringLiteral("38"), QStringLiteral("--team"),
                    QStringLiteral("MSV"), QStringLiteral("--last-year"), QStringLiteral("1964"),
                    QStringLiteral("--favourite"), QStringLiteral("MSV Duisburg")});
        QCOMPARE(r.status, 0);
        QCOMPARE(
            r.out,
            QStringLiteral("5588 Platzierungen einer Mannschaft\n"
                           "Saison 1963.64:   2. Platz  MSV Duisburg   60:36 Tore   39:21  Punkte\n"
                           "Saison 1964.65:   7. Platz  MSV Duisburg   46:48 Tore   32:28  Punkte\n"
                           "\n"
                           " Gesamtstatistik für MSV Duisburg\n"
                           "  1 x   Platz 2\n"
                           "  1 x   Platz 7\n"));
    }

    // Kind 21 with two clubs: the first at home, the summary after the seasons.
    void pairing()
    {
        const Output r =
            allTime({QStringLiteral("--data"), kData, QStringLiteral("21"), QStringLiteral("--team"),
                    QStringLiteral("HSV"), QStringLiteral("--team2"), QStringLiteral("SVW"),
                    QStringLiteral("--last-year"), QStringLiteral("1963")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("5571 Alle Ergebnisse einer Paarung\n"
                                       "Saison 1963.64   29.02.1964   Hamburger SV - SV Werder "
                                       "Bremen   1:1\n \nGesamtstatistik:\n"
                                       "0 Heimsieg/e  | 1 Unentschieden | 0 Heimniederlage/n \n"
                                       " \nFormkurve:\nu\n"));
    }

    // Kind 48: the list, one empty line, then the grid rows with tabs: one
    // column per season and the count column.
    void membershipGrid()
    {
        const Output r = allTime({QStringLiteral("--data"), kData, QStringLiteral("48"),
                                 QStringLiteral("--last-year"), QStringLiteral("1964")});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        // The first empty piece is the blank line between the list and the grid.
        const int empty = int(lines.indexOf(QString()));
        QCOMPARE(lines.size(), 2 * empty + 1); // header, list, empty line, grid, end
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Bundesliga-Saison  196|3")));
        QCOMPARE(lines.at(empty + 1),
                 QStringLiteral("Team    /     Saison\t63\t64\tLigazugehörigkeit"));
        // In the list a club has one mark per season; in the grid it has a letter per season and a
        // count of 2, and a club in neither season shows '-' twice and a count of 0.
        QVERIFY(lines.contains(QStringLiteral("MSV Duisburg          ##")));
        QVERIFY(lines.contains(QStringLiteral("MSV Duisburg \tl\tl\t    2 Saison/s")));
        QVERIFY(lines.contains(QStringLiteral("FC Bayern München \t-\t-\t    0 Saison/s")));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        // Kinds 0 and 50 lie outside the numbered kinds; a missing --data and an unknown club
        // short name are refused the same way, all with status 2.
        QTest::newRow("kind 0") << QStringList{QStringLiteral("--data"), kData, QStringLiteral("0")}
                                << 2;
        QTest::newRow("kind 50") << QStringList{QStringLiteral("--data"), kData,
                                                QStringLiteral("50")}
                                 << 2;
        QTest::newRow("no data") << QStringList{QStringLiteral("23")} << 2;
        QTest::newRow("unknown club")
            << QStringList{QStringLiteral("--data"), kData, QStringLiteral("38"),
                           QStringLiteral("--team"), QStringLiteral("XYZ")}
            << 2;
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        const Output r = allTime(args);
        QCOMPARE(r.status, status);
        // A refusal writes nothing to standard output, so a script reading it never gets a partial
        // result.
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }
};

// Supplies a main that runs the slots with a non-GUI application object.
QTEST_GUILESS_MAIN(TestAllTimeCli)
#include "tst_alltimecli.moc"
