// torvio-cli seasonstat: the output lines are a contract for scripts.
#include "common/CliRun.h"
#include "common/Seasons.h"
#include "season/DataFolder.h"
#include "season/SeasonStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {

using Output = CliOutput;

// Runs "seasonstat --data FOLDER FILE" with the statistic name and any options appended.
Output seasonStat(const QString& folder, const QString& file, const QStringList& more)
{
    return runCli(QStringList{QStringLiteral("seasonstat"), QStringLiteral("--data"), folder, file} +
                  more);
}

const QString kFixtures = QStringLiteral(TORVIO_FIXTURES "/Daten");
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");

} // namespace

class TestSeasonStatCli : public QObject
{
    Q_OBJECT
private slots:
    // Each row compares the whole standard output for one statistic on the fixture season, whose
    // placement grid has six matchdays with results through matchday 4.
    void exactOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list") << QStringList{"no-win"}
                              << " Aktuell am längsten ohne Sieg \n"
                                 "Gamma Köln\t3\t0\t3\t0\t12:12\t   3: 3\n"
                                 "Delta, Ost\t3\t0\t1\t2\t4:13\t   1: 5\n"
                                 "Alpha München\t2\t0\t2\t0\t11:11\t   2: 2\n"
                                 "Beta Stadt\t1\t0\t1\t0\t1:1\t   1: 1\n";
        QTest::newRow("leaders") << QStringList{"leaders"}
                                 << " Tabellenführer \n"
                                    "Alpha München\t1. SpTg\t1\t0\t0\t2:1\t2\n"
                                    "Alpha München\t2. SpTg\t2\t0\t0\t5:2\t4\n"
                                    "Alpha München\t3. SpTg\t2\t1\t0\t15:12\t5\n"
                                    "Alpha München\t4. SpTg\t2\t2\t0\t16:13\t6\n";
        // Without --team the fixture's favourite club is used; its row marks the four played
        // matchdays and leaves 5 and 6 blank.
        QTest::newRow("placements of the favourite")
            << QStringList{"placements"}
            << " Saison-Platzierungen einer Mannschaft \n"
               "\t1\t2\t3\t4\t5\t6\n1.\t●\t●\t●\t●\t\t\n2.\t\t\t\t\t\t\n3.\t\t\t\t\t\t\n4."
               "\t\t\t\t\t\t\n";
        // Text output ends with the newline of its last line, with no blank line added after it.
        QTest::newRow("text, no empty line added at the end")
            << QStringList{"win-series"}
            << " Sieges-Serien \n \nDie meisten Siege in Serie \n" + QString(60, QLatin1Char('-')) +
                   "\n \nKeine Mannschaft hat (bislang)\nmindestens 3  Siege \n";
        // The other three clubs have no series, and each still leaves one empty line after the
        // single club that has one.
        QTest::newRow("text, the empty lines of clubs without a series kept")
            << QStringList{"draw-series"}
            << " Unentschieden-Serien \n \nDie meisten Unentschieden in Serie \n" +
                   QString(60, QLatin1Char('-')) +
                   "\nGamma Köln             3 Unentschieden vom  1. -  3. Spieltag\n\n\n\n";
    }
    void exactOutput()
    {
        QFETCH(QStringList, args);
        // The lower-case file name still finds the fixture.
        const Output r = seasonStat(kFixtures, QStringLiteral("liga1968.69"), args);
        QCOMPARE(r.status, 0);
        QTEST(r.out, "expected");
        QVERIFY(r.err.isEmpty());
    }

    void chosenClubAndShippedSeason()
    {
        const Output r =
            seasonStat(kData, QStringLiteral("Liga2013.14"), {"placements", "--team", "BVB"});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        // 21 pieces: caption, header row, 18 places and the empty piece after the final newline.
        QCOMPARE(lines.size(), 1 + 19 + 1); // caption, header, 18 places, the final line end
        // One mark per matchday over 34 matchdays.
        QCOMPARE(r.out.count(QStringLiteral("●")), 34);
        // Row index 3 is place 2 and column 34 is the last matchday, so the club finished second.
        QCOMPARE(lines.at(3).split(QLatin1Char('\t')).at(34),
                 QStringLiteral("●")); // second at the end
        const Output goals =
            seasonStat(kData, QStringLiteral("Liga1983.84"), {"goals-per-matchday"});
        // 306 games are 9 per matchday over 34 matchdays.
        QVERIFY(
            goals.out.contains(QStringLiteral("\n Gesamt      :  1097 Tore in 306 Spielen \n")));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // Missing results or a missing club end with status 1; unknown names and missing operands
        // end with status 2.
        QTest::newRow("no results")
            << QStringList{"goals-per-matchday"} << 1 << "Keine Ergebnisdaten vorhanden ! \n";
        QTest::newRow("no results, leaders")
            << QStringList{"leaders"} << 1 << "Keine Ergebnisdaten vorhanden ! \n";
        QTest::newRow("no club") << QStringList{"placements"} << 1
                                 << "Keine Mannschaft gewählt !\n";
        QTest::newRow("unknown club")
            << QStringList{"placements", "--team", "XYZ"} << 2 << "--team: XYZ";
        QTest::newRow("unknown statistic")
            << QStringList{"nonsense"} << 2 << "Unbekannte Statistik: nonsense";
        QTest::newRow("no statistic") << QStringList{} << 2 << "Erwartet: SEASONFILE STAT\n";
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        // a copy of the fixture without results and without favourite
        QTemporaryDir dir;
        // Builds a copy of the fixture with no favourite and every result cleared to an empty
        // string, then saves it under the same file name in a temporary folder.
        Season s = fixtureSeason(QStringLiteral("Liga1968.69"));
        s.favouriteShort.clear();
        // Games are addressed by matchday m and game g, both counted from 1.
        for (int m = 1; m <= s.matchdayCount(); ++m)
            for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
        s.seasonFileName = QStringLiteral("Liga1968.69");
        QVERIFY(saveSeason(DataFolder(dir.path()), s).ok());
        const Output r = seasonStat(dir.path(), QStringLiteral("Liga1968.69"), args);
        QTEST(r.status, "status");
        QVERIFY2(r.err.startsWith(err), qPrintable(r.err));
        // A failure writes nothing to standard output.
        QVERIFY(r.out.isEmpty());
    }

    void missingSeasonFile()
    {
        const Output r = seasonStat(kData, QStringLiteral("Liga1900.01"), {"leaders"});
        // A missing file is a data error with status 1, and the message names the file.
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains(QStringLiteral("Liga1900.01")));
    }
};

QTEST_GUILESS_MAIN(TestSeasonStatCli)
#include "tst_seasonstatcli.moc"
