/*
 * Tests reading and writing of the line-based season file. fixture reads a small four-club season;
 * the first tests check what the reader derives from it and that the second half mirrors the
 * first. The writer must give back every shipped season byte for byte. Further cases cover line
 * endings and a 22-club season, and damaged files named by line in both strict and lenient mode.
 * SeasonLines and parseNumber are held against splitLines and QString::toInt, and the last cases
 * cover failed writes that keep the old file and range checks on the Season accessors.
 */
#include "season/DataFolder.h"
#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"
#include "season/SeasonLines.h"
#include "season/TextFile.h"
#include "text/Windows1252.h"

#include "common/Seasons.h"
#include "common/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {
const QString kFixtures = QStringLiteral(TORVIO_FIXTURES "/Daten");
const QString kShipped = QStringLiteral(TORVIO_DATA "/Daten");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives empty bytes, which the reader then rejects as an empty
    // file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

Season fixture()
{
    return fixtureSeason(QStringLiteral("Liga1968.69"));
}
} // namespace

class TestSeasonFile : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryItem()
    {
        const Season s = fixture();
        QCOMPARE(s.teamCount(), 4);
        QCOMPARE(s.pointsPerWin, 2);
        QCOMPARE(s.relegatedCount, 1);
        QCOMPARE(s.seasonFileName, QStringLiteral("Liga1968.69"));
        QCOMPARE(s.seasonLabel(), QStringLiteral("1968.69"));
        QCOMPARE(s.startYear(), 1968);
        // code page 437 bytes repaired, 0xFF blank inside and trimmed at the end
        QCOMPARE(s.team(1).longName, QStringLiteral("Alpha München"));
        QCOMPARE(s.team(2).longName, QStringLiteral("Beta Stadt"));
        QCOMPARE(s.team(3).longName, QStringLiteral("Gamma Köln"));
        QCOMPARE(s.team(3).shortName, QStringLiteral("CCCCC")); // cut to five
        QCOMPARE(s.team(3).deduction, 2);
        QCOMPARE(s.team(4).longName, QStringLiteral("Delta, Ost"));
        QCOMPARE(s.team(4).marker, QStringLiteral("MP"));
        // Matchday 6 carries the placeholder Datum rather than a date.
        QCOMPARE(s.matchdayDate(6), QStringLiteral("Datum"));
        // The favourite is matched to place 1, and favouriteLong gives that club's repaired long
        // name.
        QCOMPARE(s.favouriteIndex(), 1);
        QCOMPARE(s.favouriteLong(), QStringLiteral("Alpha München"));
    }

    void mirrorsSecondHalf()
    {
        const Season s = fixture();
        // Four clubs give three first-half matchdays, so matchday k+3 is the mirror of k, with
        // home and away swapped.
        for (int k = 1; k <= s.firstHalfMatchdays(); ++k) {
            for (int g = 1; g <= s.gamesPerMatchday(); ++g) {
                QCOMPARE(s.homeTeam(g, k + 3), s.awayTeam(g, k));
                QCOMPARE(s.awayTeam(g, k + 3), s.homeTeam(g, k));
            }
        }
        // matchday 4 mirrors matchday 1 (1-2): the result stands in the other cell
        QCOMPARE(s.gameResult(1, 4), QStringLiteral("1:1"));
        // Results are stored per home and away pair. Matchday 1 is 1 against 2 with 2:1, while
        // matchday 4 is 2 against 1, a different cell holding 1:1.
        QCOMPARE(s.gameResult(1, 1), QStringLiteral("2:1"));
    }

    void derivedValues_data()
    {
        QTest::addColumn<QString>("favourite");
        QTest::addColumn<int>("resultMatchday"); // 0: no results at all
        QTest::addColumn<int>("favouriteIndex");
        QTest::addColumn<int>("lastPlayed");
        QTest::addColumn<int>("firstMatchday");
        // Only game 2 of the given matchday gets a result, so lastPlayed equals that matchday, and
        // firstMatchday is 1 whenever any result exists.
        QTest::newRow("favourite found, only matchday 5") << "DDD" << 5 << 4 << 5 << 1;
        QTest::newRow("unknown favourite") << "XYZ" << 2 << 0 << 2 << 1;
        // Keine matches no club, so the index is 0; with no results, lastPlayed and firstMatchday
        // are both 0.
        QTest::newRow("Keine, no results") << "Keine" << 0 << 0 << 0 << 0;
        QTest::newRow("empty favourite") << "" << 6 << 0 << 6 << 1;
        // In team names U+0081 is repaired to ü, but the favourite is compared as stored, so it
        // finds no club.
        QTest::newRow("cp437 byte in favourite stays unrepaired") << QString(QChar(0x0081)) << 1 << 0 << 1 << 1;
    }
    void derivedValues()
    {
        QFETCH(QString, favourite);
        QFETCH(int, resultMatchday);
        Season s = fixture();
        // All sixteen cells, the unused diagonal included, are cleared so that only the single
        // result set below counts.
        for (int h = 1; h <= 4; ++h)
            for (int a = 1; a <= 4; ++a)
                s.setResult(h, a, QString());
        if (resultMatchday > 0)
            s.setResult(s.homeTeam(2, resultMatchday), s.awayTeam(2, resultMatchday), QStringLiteral("1:0"));
        s.favouriteShort = favourite;
        QTEST(s.favouriteIndex(), "favouriteIndex");
        QTEST(s.lastPlayedMatchday(), "lastPlayed");
        QTEST(s.firstMatchday(), "firstMatchday");
        // Whenever no favourite is found, the long name must be empty.
        if (s.favouriteIndex() == 0)
            QVERIFY(s.favouriteLong().isEmpty());
    }

    void shippedSeasonsRoundTripByteForByte()
    {
        const QStringList names = DataFolder(kShipped).seasonFiles();
        // The shipped folder must list exactly 63 season files, so adding or losing one fails this
        // count first.
        QCOMPARE(names.size(), 63);
        for (const QString& name : names) {
            const QByteArray bytes = fileBytes(kShipped + QLatin1Char('/') + name);
            SeasonFileReader reader;
            const auto season = reader.read(bytes, name);
            QVERIFY2(season, qPrintable(season.error().toString()));
            // For every shipped season, the writer must return exactly the bytes that were read.
            QVERIFY2(SeasonFileWriter::toBytes(*season) == bytes, qPrintable(name));
            // With LF alone the reader takes no line by its shape: every
            // line goes the general way, and the season is the same.
            QByteArray lf = bytes;
            lf.replace("\r\n", "\n");
            const auto general = reader.read(lf, name);
            QVERIFY2(general && *general == *season, qPrintable(name));
        }
    }

    void lineEndsAndSizes()
    {
        // The fixture uses CR LF; the same text with LF alone or CR alone must read to an equal
        // season.
        const QByteArray crlf = fileBytes(kFixtures + QStringLiteral("/Liga1968.69"));
        QByteArray lf = crlf;
        lf.replace("\r\n", "\n");
        QByteArray cr = crlf;
        cr.replace("\r\n", "\r");
        SeasonFileReader reader;
        QCOMPARE(*reader.read(lf, QStringLiteral("Liga1968.69")), fixture());
        QCOMPARE(*reader.read(cr, QStringLiteral("Liga1968.69")), fixture());

        // 22 clubs: no fixed capacity
        Season big(22);
        big.seasonFileName = QStringLiteral("Liga2030.31");
        for (int i = 1; i <= 22; ++i)
            big.team(i) = Team{QStringLiteral("T%1").arg(i), QStringLiteral("Team, %1").arg(i), 0, {}};
        // 22 clubs give 21 first-half matchdays and 42 in all, so the pairing set on matchday 21
        // reappears mirrored on matchday 42.
        big.setPairing(21, 21, 22);
        // The season is written and read back, and it must compare equal, this result included.
        big.setResult(22, 21, QStringLiteral("3:0"));
        const auto back = reader.read(SeasonFileWriter::toBytes(big), big.seasonFileName);
        QVERIFY(back);
        QCOMPARE(*back, big);
        QCOMPARE(back->matchdayCount(), 42);
        QCOMPARE(back->pairing(22, 42), 22); // mirrored
    }

    void damagedFilesNameTheLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        const QByteArray good = fileBytes(kFixtures + QStringLiteral("/Liga1968.69"));
        // Splitting at LF leaves each element ending in CR, so with() adds CR to the replacement
        // text to keep the file CR LF.
        QList<QByteArray> lines = good.split('\n');
        auto with = [&](int line, const QByteArray& text) {
            QList<QByteArray> copy = lines;
            copy[line - 1] = text + '\r';
            return copy.join('\n');
        };
        QTest::newRow("empty file") << QByteArray() << 1;
        QTest::newRow("truncated in the results") << lines.mid(0, 40).join('\n') + '\n' << 41;
        QTest::newRow("truncated after the clubs") << lines.mid(0, 8).join('\n') + '\n' << 9;
        QTest::newRow("team count is text") << with(1, "vier") << 1;
        QTest::newRow("odd team count") << with(1, " 5 ") << 1;
        // 24 is even but still refused, while the 22-club case above reads.
        QTest::newRow("too many clubs") << with(1, " 24 ") << 1;
        QTest::newRow("points per win is text") << with(2, "zwei") << 2;
        QTest::newRow("club line without quotes") << with(6, "BBB,Beta,0,") << 6;
        QTest::newRow("deduction is text") << with(5, "\"AAA\",\"Alpha\",x,\"\"") << 5;
        // 40000 parses as a number but is refused because it does not fit in 16 bits.
        QTest::newRow("deduction beyond 16 bits") << with(5, "\"AAA\",\"Alpha\",40000,\"\"") << 5;
        // Pairing 5 names a place beyond the four clubs.
        QTest::newRow("pairing out of range") << with(16, " 5 ") << 16;
        QTest::newRow("pairing negative") << with(15, " -1 ") << 15;
    }
    void damagedFilesNameTheLine()
    {
        QFETCH(QByteArray, bytes);
        SeasonFileReader reader;
        const auto season = reader.read(bytes, QStringLiteral("Liga1968.69"));
        QVERIFY(!season);
        QCOMPARE(season.error().file, QStringLiteral("Liga1968.69"));
        QTEST(season.error().line, "line");
        QVERIFY(!season.error().message.isEmpty());
        // The archive's lenient mode refuses the same file the same way.
        SeasonFileReader lenient(SeasonFileReader::Mode::Lenient);
        const auto archived = lenient.read(bytes, QStringLiteral("Liga1968.69"));
        QVERIFY(!archived);
        QCOMPARE(archived.error().toString(), season.error().toString());
    }

    // The lenient mode takes every name as it stands; the rest of the season
    // is the same.
    void lenientModeKeepsNames()
    {
        const QByteArray bytes = fileBytes(kFixtures + QStringLiteral("/Liga1968.69"));
        SeasonFileReader lenient(SeasonFileReader::Mode::Lenient);
        const auto read = lenient.read(bytes, QStringLiteral("Liga1968.69"));
        QVERIFY(read);
        // Without repair the raw bytes stay as they are: 0x81 as U+0081 and 0xFF as U+00FF, and
        // the short name keeps all seven letters.
        QCOMPARE(read->team(1).longName, QStringLiteral("Alpha M\u0081nchen"));
        QCOMPARE(read->team(2).longName, QStringLiteral("Beta\u00FFStadt\u00FF"));
        QCOMPARE(read->team(3).shortName, QStringLiteral("CCCCCCC"));
        Season repaired = *read;
        for (int i = 1; i <= repaired.teamCount(); ++i) {
            // Cutting short names to five and repairing both names reproduces the strict reading,
            // so the two modes differ in names alone.
            repaired.team(i).shortName = repairName(repaired.team(i).shortName.left(5));
            repaired.team(i).longName = repairName(repaired.team(i).longName);
        }
        QCOMPARE(repaired, fixture());
    }

    // The line cursor splits as splitLines does, whatever control bytes stand
    // in a line and wherever a line end falls in the eight bytes it looks at.
    void linesSplitAsTextFilesDo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("CR LF") << QByteArray("a\r\nbb\r\n");
        QTest::newRow("LF and CR alone, an empty line") << QByteArray("a\nb\r\rc");
        // The CR is the twentieth byte and ends the text, so the line end falls inside a partly
        // filled eight-byte step and must still close the line.
        QTest::newRow("CR at the very end") << QByteArray("a line of twenty ch\r");
        QTest::newRow("control bytes inside lines")
            << QByteArray("1:0\t\r\n\x0b\x0c x\x01\x0e\r\n\x00z", 16);
        // Lines of 7, 8 and 9 bytes move the line end through each position of an eight-byte word.
        QTest::newRow("line ends at every place of a word")
            << QByteArray("1234567\r\n12345678\n123456789\r\n1\r2\n\n");
        QTest::newRow("no line end") << QByteArray("abcdefghijklmnopq");
        QTest::newRow("bytes above 0x7F") << QByteArray("M\xfcnchen \x81\x94\r\n\xff\xfe\x8d");
    }
    void linesSplitAsTextFilesDo()
    {
        QFETCH(QByteArray, text);
        SeasonLines lines(text);
        QByteArrayView line;
        QStringList taken;
        while (lines.take(&line))
            taken << decodeWindows1252(line);
        QCOMPARE(taken, splitLines(decodeWindows1252(text)));
        // After the last take, the line number equals the count of lines taken.
        QCOMPARE(lines.lineNumber(), taken.size());
    }

    // A number line: whatever the quick path takes, it takes as the general
    // conversion does, and the rest goes to the general conversion.
    void numbersReadAsTheConversionReadsThem_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("digit") << QByteArray("5");
        QTest::newRow("blanks around") << QByteArray(" 18 ");
        QTest::newRow("leading zeros") << QByteArray("  007  ");
        QTest::newRow("nine digits") << QByteArray("123456789");
        // Ten digits and more reach the edge of int, where the quick path must hand over to, or
        // agree with, the general conversion.
        QTest::newRow("ten digits") << QByteArray("1234567890");
        QTest::newRow("beyond int") << QByteArray("99999999999");
        QTest::newRow("plus") << QByteArray("+5");
        QTest::newRow("minus") << QByteArray("-3");
        QTest::newRow("blank after the sign") << QByteArray(" - 3");
        QTest::newRow("tabs") << QByteArray("\t7\t");
        // 0xA0 is a no-break space, which trimmed() removes, so this line must read as 5.
        QTest::newRow("no-break space") << QByteArray("\xa0" "5");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("blanks only") << QByteArray("  ");
        QTest::newRow("two numbers") << QByteArray("1 2");
        QTest::newRow("hexadecimal") << QByteArray("0x10");
        QTest::newRow("comma") << QByteArray("5,");
        QTest::newRow("superscript two") << QByteArray("\xb2");
    }
    void numbersReadAsTheConversionReadsThem()
    {
        QFETCH(QByteArray, line);
        // value starts at -1 so that a parser leaving it untouched is caught: toInt gives 0 when
        // it fails, and parseNumber must store the same value.
        int value = -1;
        const bool read = parseNumber(line, &value);
        bool ok = false;
        const int expected = decodeWindows1252(line).trimmed().toInt(&ok);
        QCOMPARE(read, ok);
        QCOMPARE(value, expected);
    }

    void missingFileIsAnError()
    {
        SeasonFileReader reader;
        const auto season = reader.readFile(kFixtures + QStringLiteral("/Liga1900.01"));
        QVERIFY(!season);
        // A missing file is an error naming only the file, without its folder.
        QCOMPARE(season.error().file, QStringLiteral("Liga1900.01"));
    }

    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Liga1968.69"));
        Season s = fixture();
        s.setResult(4, 3, QStringLiteral("5:5"));
        QVERIFY(SeasonFileWriter::writeFile(s, path));
        const QByteArray old = fileBytes(path);
        // The first write must be longer than 64 bytes so that the limit below cuts the second
        // write short.
        QVERIFY(old.size() > 64);
        // the disk fills up while the changed season is written
        s.setResult(4, 3, QStringLiteral("6:0"));
        {
            const FileSizeLimit full(64);
            QVERIFY(!SeasonFileWriter::writeFile(s, path));
        }
        // The old bytes survive and the result from before still reads back. The folder holds only
        // the season file, so no temporary file is left.
        QCOMPARE(fileBytes(path), old);
        SeasonFileReader reader;
        QCOMPARE(reader.readFile(path)->result(4, 3), QStringLiteral("5:5"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Liga1968.69")});

        // a folder where the file should go cannot be replaced
        const QString blocked = dir.filePath(QStringLiteral("Liga2000.01"));
        // A non-empty folder under the target name blocks the write; the folder must remain, and
        // the message must name the file.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inner")));
        const WriteResult written = SeasonFileWriter::writeFile(s, blocked);
        QVERIFY(!written);
        QVERIFY(written.error().message.contains(QStringLiteral("Liga2000.01")));
        QVERIFY(QFileInfo(blocked).isDir());
        // into a folder that does not exist
        QVERIFY(!SeasonFileWriter::writeFile(s, dir.filePath(QStringLiteral("nope/Liga1968.69"))));
    }

    void accessorsCheckTheirRange()
    {
        const Season s = fixture();
        // Places and pairing slots run from 1 to 4 and matchdays from 1 to 6; index 0 or one past
        // the end throws out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.team(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.team(5));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.matchdayDate(7));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.pairing(5, 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.result(1, 5));
        Season copy = s;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, copy.setPairing(1, 4, 1)); // second half is derived
    }
};

QTEST_GUILESS_MAIN(TestSeasonFile)
#include "tst_seasonfile.moc"
