/*
 * Tests the season import, from source text files to season files. readFootballTxtFile or
 * readFootballTxt turns a source into a season of games, planImport compares it with a data folder
 * and lists new results, dates and differences, and writeImport writes that plan. Other tests go
 * through runCli as a user would, then check the exit status, the output text and the bytes of the
 * season, carry-over and name table files. Each test that touches files builds its own
 * ImportFolder, and the class has no fields, so no state passes between test functions. The
 * remaining tests cover the rules around the import: one result grammar, short name proposals,
 * look-alike clubs, appending to the register and refusing bad new clubs.
 */
#include "common/CliRun.h"
#include "common/ImportFolder.h"
#include "common/Seasons.h"
#include "import/ClubNames.h"
#include "import/FootballTxt.h"
#include "import/NewClubs.h"
#include "import/SeasonImport.h"
#include "season/CarryOver.h"
#include "season/DataFolder.h"
#include "season/EntryRules.h"
#include "season/SeasonCheck.h"
#include "standings/GameWalk.h"
#include "season/SeasonFileWriter.h"
#include "season/SeasonStore.h"
#include "standings/CarryOverUpdate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {

// Ends in a slash so that file names can be appended directly.
const QString kShipped = QStringLiteral(TORVIO_DATA "/Daten/");

// Path of the fixture source for a season. The second year is taken modulo 100 and padded to two
// digits, so a start year ending in 99 gives 00 and one ending in 08 gives 09.
QString openfootball(int startYear)
{
    return QStringLiteral(TORVIO_FIXTURES "/openfootball/%1-%2/1-bundesliga.txt")
        .arg(startYear)
        .arg((startYear + 1) % 100, 2, 10, QLatin1Char('0'));
}

// QVERIFY here returns from this helper only, so a failed open records the failure while the
// calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

using Folder = ImportFolder;
using Output = CliOutput;

} // namespace

class TestImport : public QObject
{
    Q_OBJECT
private slots:
    // One row per start year, named by its season file; the two data functions below reuse it.
    void seasons_data()
    {
        QTest::addColumn<int>("startYear");
        for (int year = 2018; year <= 2025; ++year)
            QTest::newRow(qPrintable(seasonFileNameForStartYear(year))) << year;
    }

    // A shipped season with every result and date emptied, updated from its
    // source file, is the shipped file byte for byte.
    void updateRefillsShippedSeason_data() { seasons_data(); }
    void updateRefillsShippedSeason()
    {
        QFETCH(int, startYear);
        const QString name = seasonFileNameForStartYear(startYear);
        Folder folder({name});
        // The emptied season is saved over the folder's copy, so the import has every result and
        // date to fill.
        const Season emptied = blanked(shippedSeason(name));
        QVERIFY(saveSeason(folder.data, emptied));

        const auto source = readFootballTxtFile(openfootball(startYear));
        // The error text is built only when reading failed, since the error exists only then.
        QVERIFY2(source, source ? "" : qPrintable(source.error().toString()));
        const ImportResult result = planImport(*source, folder.data, folder.names());
        QVERIFY2(result.ok(), qPrintable(result.errors.value(0).toString()));
        // The file already exists, and an emptied season leaves nothing to differ from. Every
        // matchday gets its date back, so the date count equals the matchday count.
        QVERIFY(!result.plan.createsFile);
        QVERIFY(result.plan.differences.isEmpty());
        QCOMPARE(result.plan.dates, emptied.matchdayCount());
        QVERIFY(writeImport(folder.data, result.plan));
        // Byte equality checks the writer's layout as well as the values.
        QCOMPARE(bytesOf(folder.path(name)), bytesOf(kShipped + name));

        // Importing again changes nothing.
        const ImportResult again = planImport(*source, folder.data, folder.names());
        QVERIFY(again.ok());
        QVERIFY(!again.plan.hasChanges());
        QVERIFY(again.plan.differences.isEmpty());
    }

    // Created from the source and the previous season, a season equals the
    // shipped one but for what the source does not hold: the cup winner's
    // marker P and the relegated count.
    void createBuildsShippedSeason_data() { seasons_data(); }
    void createBuildsShippedSeason()
    {
        QFETCH(int, startYear);
        const QString name = seasonFileNameForStartYear(startYear);
        // Only the previous season is in the folder, so the plan must create the file from the
        // source and that season.
        Folder folder({seasonFileNameForStartYear(startYear - 1)});
        const auto source = readFootballTxtFile(openfootball(startYear));
        QVERIFY(source);
        const ImportResult result = planImport(*source, folder.data, folder.names());
        QVERIFY2(result.ok(), qPrintable(result.errors.value(0).toString()));
        QVERIFY(result.plan.createsFile);
        QVERIFY(writeImport(folder.data, result.plan));

        Season expected = shippedSeason(name);
        expected.relegatedCount = 2;
        // Team indices run from 1 to teamCount.
        for (int i = 1; i <= expected.teamCount(); ++i)
            expected.team(i).marker.remove(QLatin1Char('P'));
        // The adjusted season is compared in its written form, so every field and the layout must
        // match.
        QCOMPARE(bytesOf(folder.path(name)), SeasonFileWriter::toBytes(expected));
    }

    // Every fault is reported with its line, and the season file stays as
    // it was.
    void faultsWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("expected"); // parts of the error output

        const QByteArray head = "= Deutsche Bundesliga 2018/19\r\n\r\n\u00bb Matchday 1\r\n"
                                "  Fri Aug/24 2018\r\n";
        QTest::newRow("unknown clubs, each with its line")
            << head + "    20.30  Bayern M\xc3\xbcnchen  v Real Madrid  3-1 (1-0)\r\n"
                      "  Sat Aug/25\r\n"
                      "    15.30  Hertha BSC  v Ajax  1-0\r\n"
                      "           Real Madrid  v Hertha BSC  1-0\r\n"
            << QStringList{QStringLiteral(":5: unbekannter Verein „Real Madrid“"),
                           QStringLiteral(":7: unbekannter Verein „Ajax“")};
        QTest::newRow("cut result")
            << head + "    20.30  Bayern M\xc3\xbcnchen  v Holstein Kiel 3-\r\n"
            << QStringList{QStringLiteral(":5: Ergebnis „3-“ nicht lesbar")};
        QTest::newRow("garbled result")
            << head + "    20.30  Bayern M\xc3\xbcnchen  v 1899 Hoffenheim  x-0 (1-0)\r\n"
            << QStringList{QStringLiteral(":5: Ergebnis „x-0“ nicht lesbar")};
        QTest::newRow("garbled result, score between the names")
            << head + "    20.30  Bayern M\xc3\xbcnchen  x-0  1899 Hoffenheim\r\n"
            << QStringList{QStringLiteral(":5: Ergebnis „x-0“ nicht lesbar")};
        QTest::newRow("not UTF-8: line and column of the first bad byte")
            << head + "    20.30  Bayern M\xc3\xbcnchen  v K\xf6ln  3-1\r\n"
            << QStringList{QStringLiteral(":5: keine UTF-8-Textdatei: Spalte 31 hält das Byte 0xF6")};
        QTest::newRow("not UTF-8: a sequence cut short")
            << QByteArray("= Deutsche Bundesliga 2018/19\n\xe2\x80") << QStringList{QStringLiteral(":2: keine UTF-8-Textdatei: Spalte 1 hält das Byte 0xE2")};
        QTest::newRow("malformed line")
            << head + "    20.30  Bayern M\xc3\xbcnchen  3 zu 1  1899 Hoffenheim\r\n"
            << QStringList{QStringLiteral(":5: Zeile nicht lesbar")};
        QTest::newRow("no season named")
            << QByteArray("\u00bb Matchday 1\r\n  Fri Aug/24 2018\r\n"
                          "    20.30  Bayern M\xc3\xbcnchen  v 1899 Hoffenheim\r\n")
            << QStringList{QStringLiteral(":2: die Datei nennt keine Saison")};
        QTest::newRow("weekday does not match")
            << QByteArray("= Deutsche Bundesliga 2018/19\r\n\u00bb Matchday 1\r\n  Sat Aug/24\r\n")
            << QStringList{QStringLiteral(":3: Wochentag Sat passt nicht zum 24.08.2018")};
        QTest::newRow("club not in the season")
            << head + "    20.30  Bayern M\xc3\xbcnchen  v Holstein Kiel\r\n"
            << QStringList{
                   QStringLiteral(":5: „Holstein Kiel“ (KSV) spielt nicht in der Saison 2018.19")};
        // The folder holds only the season named in the other rows, so a later season to be
        // created lacks its previous season. This message carries no line number.
        QTest::newRow("season to create without its previous season")
            << QByteArray("= Deutsche Bundesliga 2020/21\r\nMatchday 1\r\n[Fri Sep/18]\r\n"
                          "  20.30  FC Bayern M\xc3\xbcnchen  8-0 (3-0)  FC Schalke 04\r\n")
            << QStringList{QStringLiteral("die Vorsaison Liga2019.20 wird gebraucht")};
        QTest::newRow("matchday beyond the season")
            << QByteArray("= Deutsche Bundesliga 2018/19\r\n\u00bb Matchday 35\r\n  Sat Aug/25\r\n"
                          "    Bayern M\xc3\xbcnchen  v 1899 Hoffenheim\r\n")
            << QStringList{QStringLiteral(":4: Spieltag 35 gibt es nicht")};
    }
    void faultsWriteNothing()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, expected);
        // Only this season is placed in the data folder; the source file is written under
        // folder.dir beside it.
        Folder folder({QStringLiteral("Liga2018.19")});
        const QString sourcePath = folder.dir.filePath(QStringLiteral("1-bundesliga.txt"));
        writeBytes(sourcePath, source);
        // The bytes before the run, to show afterwards that the refused import wrote nothing.
        const QByteArray before = bytesOf(folder.path(QStringLiteral("Liga2018.19")));

        const Output r = runCli({QStringLiteral("import"), QStringLiteral("--data"),
                                 folder.data.path(), sourcePath, QStringLiteral("--write")});
        // Status 1 marks a refused import. The expected parts may appear on either output stream.
        QCOMPARE(r.status, 1);
        for (const QString& part : expected)
            QVERIFY2(r.out.contains(part) || r.err.contains(part), qPrintable(r.out + r.err));
        QCOMPARE(bytesOf(folder.path(QStringLiteral("Liga2018.19"))), before);
        // The data folder must hold exactly three files afterwards, so the refused import has
        // added none.
        QCOMPARE(QDir(folder.data.path()).entryList(QDir::Files).size(), 3);
    }

    // Without --write nothing is written; --write writes what is new and
    // keeps the file's differing values (exit 3); --overwrite takes them
    // from the source.
    void writeAndOverwrite()
    {
        Folder folder({QStringLiteral("Liga2018.19")});
        Season season = shippedSeason(QStringLiteral("Liga2018.19"));
        const int bayern = season.teamIndexByShortName(QStringLiteral("FCB"));
        const int hoffenheim = season.teamIndexByShortName(QStringLiteral("TSG"));
        // Three changes against the shipped season: a result that differs from the source, a
        // matchday date that differs from it, and one result emptied for the source to fill.
        season.setResult(bayern, hoffenheim, QStringLiteral("0:0"));
        season.setMatchdayDate(2, QStringLiteral("02.09.2018"));
        season.setResult(2, 1, QString());
        QVERIFY(saveSeason(folder.data, season));
        const QByteArray before = bytesOf(folder.path(season.seasonFileName));
        const QStringList args{QStringLiteral("import"), QStringLiteral("--data"),
                               folder.data.path(), openfootball(2018)};

        // Without --write the status is 0. The one emptied result counts as new, no dates are new,
        // and the two changes are reported as differences with both values.
        Output r = runCli(args);
        QCOMPARE(r.status, 0);
        QVERIFY2(
            r.out.contains(QStringLiteral("1 Ergebnis und 0 Spieltagsdaten neu, 2 Abweichungen")),
            qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("Spieltag 1: FC Bayern München – TSG 1899 "
                                              "Hoffenheim: in der Saisondatei 0:0, in der "
                                              "Importdatei 3:1")));
        QVERIFY(
            r.out.contains(QStringLiteral("Spieltag 2: Datum in der Saisondatei 02.09.2018, in der "
                                          "Importdatei 01.09.2018")));
        QVERIFY(r.out.contains(QStringLiteral("Nichts geschrieben")));
        // The file is still byte for byte as saved.
        QCOMPARE(bytesOf(folder.path(season.seasonFileName)), before);

        // --write fills the emptied result but keeps both differing values, which ends with status
        // 3.
        r = runCli(args + QStringList{QStringLiteral("--write")});
        QCOMPARE(r.status, 3);
        QVERIFY(r.out.contains(QStringLiteral("Geschrieben: Liga2018.19")));
        QVERIFY(r.out.contains(QStringLiteral("Abweichende Ergebnisse behalten: 1")));
        // written is kept for the undo check below.
        auto written = loadSeason(folder.data, season.seasonFileName);
        QVERIFY(written);
        QCOMPARE(written->result(2, 1), shippedSeason(season.seasonFileName).result(2, 1));
        QCOMPARE(written->result(bayern, hoffenheim), QStringLiteral("0:0"));
        QCOMPARE(written->matchdayDate(2), QStringLiteral("02.09.2018"));

        // --overwrite also takes the differing values from the source. The file then equals the
        // shipped one, and the status is 0.
        r = runCli(args + QStringList{QStringLiteral("--write"), QStringLiteral("--overwrite")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QStringLiteral("Geschrieben: Liga2018.19")));
        QCOMPARE(bytesOf(folder.path(season.seasonFileName)),
                 bytesOf(kShipped + season.seasonFileName));
        // The season is complete now: its carry-over file came with it.
        const QString carryOver = DataFolder::carryOverFileName(QStringLiteral("2018.19"));
        // The carry-over file must equal the bytes built from the staying clubs of the shipped
        // season.
        QCOMPARE(bytesOf(folder.path(carryOver)),
                 carryOverBytes(stayingClubs(shippedSeason(season.seasonFileName))));

        // Each write kept the version before it: undo walks back to the
        // bytes before the import, and an undo of the undo forward again.
        const QStringList undo{QStringLiteral("undo"), QStringLiteral("--data"), folder.data.path(),
                               season.seasonFileName};
        // The bytes after --overwrite, to compare after the second undo.
        const QByteArray complete = bytesOf(folder.path(season.seasonFileName));
        r = runCli(undo);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("Zurückgenommen: Liga2018.19, geändert am ")),
                 qPrintable(r.out));
        // The first undo restores the season as the plain --write left it.
        QCOMPARE(written.value(), loadSeason(folder.data, season.seasonFileName).value());
        // Undoing again takes back that undo, so the file returns to the bytes after --overwrite.
        QCOMPARE(runCli(undo).status, 0);
        QCOMPARE(bytesOf(folder.path(season.seasonFileName)), complete);
    }

    // Other spellings of the register's clubs: the shipped name table knows
    // the ones the sources have used; a new one is named as resembling its
    // club and goes on with --same-club, which adds exactly one line to the
    // name table.
    void otherSpellings()
    {
        // The shipped name table resolves several spellings of a club to the register's short
        // name.
        const ClubNames shipped = ClubNames::load(DataFolder(kShipped), {});
        for (const auto& [spelling, club] :
             {std::pair{"FC Bayern", "FCB"}, std::pair{"FC Bayern München", "FCB"},
              std::pair{"TSG 1899 Hoffenheim", "TSG"}, std::pair{"TSG Hoffenheim", "TSG"},
              std::pair{"Bayer Leverkusen", "B04"}, std::pair{"Bayer 04 Leverkusen", "B04"}})
            QCOMPARE(shipped.shortName(QString::fromUtf8(spelling)), QString::fromUtf8(club));

        Folder folder({QStringLiteral("Liga2018.19")});
        QByteArray text = bytesOf(openfootball(2018));
        // Each occurrence of the name followed by a space becomes a spelling the name table lacks.
        text.replace("Bayern M\xc3\xbcnchen ", "FC Bayern Muenchen");
        const QString path = folder.dir.filePath(QStringLiteral("1-bundesliga.txt"));
        writeBytes(path, text);
        const QByteArray table = bytesOf(folder.path(ClubNames::fileName()));
        const QStringList args{QStringLiteral("import"), QStringLiteral("--data"),
                               folder.data.path(), path, QStringLiteral("--write")};

        Output r = runCli(args);
        QCOMPARE(r.status, 1);
        // The refused run names the unknown spelling and lists the register clubs it resembles, in
        // this order.
        QVERIFY2(r.err.contains(QStringLiteral("unbekannter Verein „FC Bayern Muenchen“ (nicht in "
                                               "vereinsnamen.dat); er gleicht TSV 1860 München "
                                               "(1860), FC Bayern München (FCB)")),
                 qPrintable(r.err));

        // --same-club maps the spelling to a short name. The run then succeeds, and the name table
        // grows by one quoted CRLF line with the short name first.
        r = runCli(args + QStringList{QStringLiteral("--same-club"),
                                      QStringLiteral("FC Bayern Muenchen=FCB")});
        QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral(
                     "Neu in der Namenstabelle vereinsnamen.dat: „FC Bayern Muenchen“ = FCB")),
                 qPrintable(r.out));
        QCOMPARE(bytesOf(folder.path(ClubNames::fileName())),
                 table + "\"FCB\",\"FC Bayern Muenchen\"\r\n");
        QCOMPARE(runCli(args).status, 0); // known now

        // A short name the register lacks, or one spelling for two clubs.
        for (const QString& wrong : {QStringLiteral("Hertha BSC=XYZ"),
                                     QStringLiteral("Hertha BSC=FCB")}) {
            r = runCli(args + QStringList{QStringLiteral("--same-club"), wrong});
            QCOMPARE(r.status, 1);
        }
        // An argument without '=' ends with status 2, apart from the 1 of a refused mapping.
        QCOMPARE(runCli(args + QStringList{QStringLiteral("--same-club"), QStringLiteral("FCB")})
                     .status,
                 2);
    }

    // One grammar decides what a result is: results entry refuses what the
    // check calls damaged, and counting counts exactly what both accept; an
    // imported score a file cannot hold is an error.
    void oneResultGrammar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        // Accepted: one or two ASCII digits on each side of a single colon, with a leading zero
        // allowed.
        for (const char* ok : {"2:1", "10:0", "03:1", "0:0", "99:99"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        // Refused: an empty side, a third part, three digits, no colon, another separator, a
        // letter, a surrounding blank, and the non-ASCII bytes of the last row.
        for (const char* bad : {"12:", ":12", "1:2:3", "100:0", "0:100", "21", "1-2", "a:1",
                                " 2:1", "2:1 ", "\xd9\xa2:1"})
            QTest::newRow(bad) << QString::fromUtf8(bad) << false;
    }
    void oneResultGrammar()
    {
        QFETCH(QString, text);
        QFETCH(bool, result);
        QCOMPARE(checkResultText(text), result);
        // Game 1 of matchday 1 of a fixture season gives the pair whose result is set.
        Season season = fixtureSeason(QStringLiteral("Liga1968.69"));
        const int home = season.homeTeam(1, 1);
        const int away = season.awayTeam(1, 1);
        // The same text is entered into a season, and checkSeason must report problems exactly for
        // the refused texts.
        season.setResult(home, away, text);
        const QList<ReadError> problems = checkSeason(season);
        QCOMPARE(problems.isEmpty(), result);
        int counted = 0;
        // The counting walk must include this game once when the text is accepted and skip it
        // otherwise.
        forEachCountedGame(season, [&](const SeasonGame& game) {
            counted += game.home == home && game.away == away ? 1 : 0;
        });
        QCOMPARE(counted, result ? 1 : 0);
    }
    void importedScoreBeyondTwoDigits()
    {
        Folder folder({QStringLiteral("Liga2018.19")});
        SourceSeason source = *readFootballTxtFile(openfootball(2018));
        // The first game's home goals become three digits. Its away goals are 1, as the expected
        // message shows.
        source.games.first().homeGoals = 100;
        const ImportResult result = planImport(source, folder.data, folder.names());
        QVERIFY(!result.ok());
        QCOMPARE(result.errors.value(0).message,
                 QStringLiteral("100:1 ist kein Ergebnis (höchstens zwei Ziffern je Seite)"));
    }

    // Both layouts; a year only where the file gives one; January belongs to
    // the second year of the season; an awarded score counts; a fixture
    // without a score (in the second layout a dash) is a game not played.
    void readsBothLayouts()
    {
        const QByteArray text =
            "= Deutsche Bundesliga 2020/21\r\n"
            "Matchday 16\r\n"
            "[Sat Jan/9]\r\n"
            "  15.30  FC Bayern M\xc3\xbcnchen        3-2 (2-2)  1. FSV Mainz 05\r\n"
            "         1. FC K\xc3\xb6ln               -  FC Augsburg\r\n"
            "\r\n"
            "\u00bb Matchday 17\r\n"
            "  Sat Jan/16 2021\r\n"
            "    1. FC Union Berlin      v VfL Bochum 1848          0-2    [awarded]\r\n"
            "           Hertha BSC  v Werder Bremen\r\n";
        const auto season = readFootballTxt(text, QStringLiteral("x.txt"));
        QVERIFY2(season, season ? "" : qPrintable(season.error().toString()));
        QCOMPARE(season->startYear, 2020);
        // Each expected game begins with its source line (4, 5, 9, 10) and then its matchday. The
        // half-time score in brackets is not kept, only the full score.
        const QList<SourceGame> expected = {
            {4, 16, QDate(2021, 1, 9), QStringLiteral("FC Bayern München"),
             QStringLiteral("1. FSV Mainz 05"), true, 3, 2},
            {5, 16, QDate(2021, 1, 9), QStringLiteral("1. FC Köln"),
             QStringLiteral("FC Augsburg"), false, 0, 0},
            {9, 17, QDate(2021, 1, 16), QStringLiteral("1. FC Union Berlin"),
             QStringLiteral("VfL Bochum 1848"), true, 0, 2},
            {10, 17, QDate(2021, 1, 16), QStringLiteral("Hertha BSC"),
             QStringLiteral("Werder Bremen"), false, 0, 0},
        };
        QCOMPARE(season->games, expected);
    }

    // The short name proposed for a club new to the register, against the
    // shipped register's short names (several of these clubs are in it under
    // other short names; here they stand for clubs of their kind).
    void proposesShortNames_data()
    {
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QString>("expected");
        // No expected value exceeds five characters, and refusesNewClubs shows a six-letter short
        // name refused.
        QTest::newRow("form word first") << QStringLiteral("SV Elversberg") << QStringLiteral("ELVER");
        QTest::newRow("number and form, umlaut")
            << QStringLiteral("1. FC Köln") << QStringLiteral("KOEL2"); // KOELN is taken
        QTest::newRow("tradition word") << QStringLiteral("Borussia Mönchengladbach")
                                        << QStringLiteral("MOENC");
        QTest::newRow("short first word") << QStringLiteral("FC St. Pauli") << QStringLiteral("STPAU");
        QTest::newRow("sharp s") << QStringLiteral("SC Preußen Münster") << QStringLiteral("PREUS");
        QTest::newRow("hyphenated") << QStringLiteral("Rot-Weiss Essen") << QStringLiteral("ESSEN");
        QTest::newRow("short and free") << QStringLiteral("SSV Jahn Regensburg")
                                        << QStringLiteral("JAHN");
        QTest::newRow("nothing but forms and numbers") << QStringLiteral("TSV 1860")
                                                       << QStringLiteral("TSV18");
    }
    void proposesShortNames()
    {
        QFETCH(QString, longName);
        QFETCH(QString, expected);
        // Every short name in the shipped register counts as taken.
        QStringList taken;
        const auto shipped = readRegisterFile(QStringLiteral(TORVIO_DATA "/Daten/alleteams.dat"));
        QVERIFY(shipped);
        for (const RegisterEntry& entry : *shipped)
            taken << entry.shortName;
        const QString proposed = proposeShortName(longName, taken);
        QCOMPARE(proposed, expected);
        // With an empty register, newClubProblem judges only the form of the proposed short name.
        QCOMPARE(newClubProblem({proposed, longName}, {}), QString()); // a valid short name
    }

    // Register clubs that share a telling word with a new name: perhaps the
    // same club spelled otherwise.
    void findsLookAlikes_data()
    {
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a new club") << QStringLiteral("SV Elversberg") << QStringList();
        QTest::newRow("form and number do not count")
            << QStringLiteral("SV 1860 Rosenheim") << QStringList();
        QTest::newRow("spelled otherwise")
            << QStringLiteral("Werder Bremen") << QStringList{QStringLiteral("SV Werder Bremen (SVW)")};
        QTest::newRow("umlauts spelled out")
            << QStringLiteral("Fortuna Duesseldorf") << QStringList{QStringLiteral("Fortuna Düsseldorf (F95)")};
        QTest::newRow("a city of several clubs")
            << QStringLiteral("Union Berlin")
            << QStringList{QStringLiteral("Tasmania 1900 Berlin (TAS)"),
                           QStringLiteral("Tennis Borussia Berlin (TEBE)"),
                           QStringLiteral("Blau-Weiß 90 Berlin (BW90)"),
                           QStringLiteral("1. FC Union Berlin (FCU)")};
    }
    void findsLookAlikes()
    {
        QFETCH(QString, longName);
        QFETCH(QStringList, expected);
        const auto shipped = readRegisterFile(QStringLiteral(TORVIO_DATA "/Daten/alleteams.dat"));
        QVERIFY(shipped);
        // Entries come back as the long name with the short name in brackets. Comparing the lists
        // makes their order part of the expectation.
        QCOMPARE(lookAlikes(longName, *shipped), expected);
    }

    // New clubs are appended in the file's code page after a line end; the
    // register reads back with them; what cannot stand in it is refused.
    void appendsToRegister_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        // The string is split after each hex escape because an escape takes every following hex
        // digit, and 'e' is one. These are the two clubs in the register's single-byte code page.
        const QByteArray added = "\"ELVER\",\"SV Elversberg\"\r\n\"PREUS\",\"Preu\xdf" "en M\xfcnster\"\r\n";
        QTest::newRow("Windows-1252") << QByteArray("\"SVW\",\"SV Werder Bremen\"\r\n")
                                      << QByteArray("\"SVW\",\"SV Werder Bremen\"\r\n") + added;
        // A register without a final line end gets one before the new lines.
        QTest::newRow("no line end at the end")
            << QByteArray("\"SVW\",\"SV Werder Bremen\"")
            << QByteArray("\"SVW\",\"SV Werder Bremen\"\r\n") + added;
        QTest::newRow("empty") << QByteArray() << added;
        // A UTF-8 register gets the clubs in UTF-8 and keeps its own line feed, while the appended
        // lines still end in CRLF.
        QTest::newRow("a register that became UTF-8")
            << QByteArray("\"FCN\",\"1. FC N\xc3\xbcrnberg\"\n")
            << QByteArray("\"FCN\",\"1. FC N\xc3\xbcrnberg\"\n\"ELVER\",\"SV Elversberg\"\r\n"
                          "\"PREUS\",\"Preu\xc3\x9f" "en M\xc3\xbcnster\"\r\n");
    }
    void appendsToRegister()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        const QList<RegisterEntry> clubs{
            {QStringLiteral("ELVER"), QStringLiteral("SV Elversberg")},
            {QStringLiteral("PREUS"), QStringLiteral("Preußen Münster")}};
        const QByteArray written = appendToRegister(bytes, clubs);
        QCOMPARE(written, expected);
        // Reading back yields the old entries followed by the new ones, in order.
        QCOMPARE(readRegister(written), readRegister(bytes) + clubs);
    }

    void refusesNewClubs_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QString>("problem");
        QTest::newRow("taken") << QStringLiteral("SVW") << QStringLiteral("SV W")
                                                << QStringLiteral("Den Kurznamen „SVW“ hat schon");
        QTest::newRow("too long") << QStringLiteral("ELVERS") << QStringLiteral("SV Elversberg")
                                  << QStringLiteral("kann kein Kurzname sein");
        QTest::newRow("a comma") << QStringLiteral("E,V") << QStringLiteral("SV Elversberg")
                                 << QStringLiteral("kann kein Kurzname sein");
        // A short name held only by a club added in this same run also counts as taken.
        QTest::newRow("proposed twice") << QStringLiteral("NEU") << QStringLiteral("Neustadt")
                                        << QStringLiteral("Den Kurznamen „NEU“ hat schon");
        QTest::newRow("a quote") << QStringLiteral("ELVER") << QStringLiteral("SV \"E\"")
                                 << QStringLiteral("Anführungszeichen");
        // A long name with a character the register's code page cannot hold is refused, and the
        // answer names that character.
        QTest::newRow("outside the code page") << QStringLiteral("RAKOW")
                                               << QStringLiteral("Raków Częstochowa")
                                               << QStringLiteral("nicht halten kann: ę");
        // A long name already in the register is refused with the short name it is listed under.
        QTest::newRow("long name in the register") << QStringLiteral("WERDE")
                                                   << QStringLiteral("SV Werder Bremen")
                                                   << QStringLiteral("steht schon im Vereinsregister (SVW)");
    }
    void refusesNewClubs()
    {
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        QFETCH(QString, problem);
        // One register entry and one club already proposed in this run. Each row's problem text
        // need only appear within the answer.
        const TeamRegister entries{{QStringLiteral("SVW"), QStringLiteral("SV Werder Bremen")}};
        const QList<RegisterEntry> added{{QStringLiteral("NEU"), QStringLiteral("Neuland")}};
        const QString said = newClubProblem({shortName, longName}, entries, added);
        QVERIFY2(said.contains(problem), qPrintable(said));
    }
};

// Runs with a core application only, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
