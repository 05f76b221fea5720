/*
 * Tests reading of the club register and the carry-over file that passes clubs on into the next
 * season. The register is checked through three entry points on the same bytes. readRegister
 * parses leniently, checkRegister lists problems, and readRegisterFile fails with the file, line
 * and message of the first error. writeCarryOver and readCarryOverBefore are tested as a round
 * trip through a temporary DataFolder, and readCarryOver alone is fed damaged contents. writeIn
 * puts test bytes on disk so the file-based paths see real names.
 */
#include "season/CarryOver.h"
#include "season/DataFolder.h"
#include "season/TeamRegister.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {
// Writes the bytes as the named file in the folder; returns its path.
QString writeIn(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    // A failed open or short write ends the whole run with qFatal instead of returning a path, so
    // no test goes on with a half-written file.
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}
} // namespace

class TestRegister : public QObject
{
    Q_OBJECT
private slots:
    void readsFields_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TeamRegister>("expected");
        const TeamRegister two = {{QStringLiteral("FCK"), QStringLiteral("1. FC Kaiserslautern")},
                                  {QStringLiteral("KOELN"), QStringLiteral("1. FC K\u00f6ln")}};
        // The byte 0xF6 must come out as ö, so register bytes are decoded as a single-byte
        // encoding, not as UTF-8.
        QTest::newRow("quoted, CR LF") << QByteArray("\"FCK\",\"1. FC Kaiserslautern\"\r\n\"KOELN\",\"1. FC K\xf6ln\"\r\n") << two;
        QTest::newRow("no final line end") << QByteArray("\"FCK\",\"1. FC Kaiserslautern\"\r\n\"KOELN\",\"1. FC K\xf6ln\"") << two;
        // Blanks around unquoted fields are trimmed, and a bare LF ends a line just as CR LF does.
        QTest::newRow("unquoted, trimmed") << QByteArray(" FCK , 1. FC Kaiserslautern \nKOELN,1. FC K\xf6ln\n") << two;
        // Fields are paired in order across the whole file, not per line, so one entry may start
        // on one line and end on the next.
        QTest::newRow("fields spread over lines") << QByteArray("FCK\n\"1. FC Kaiserslautern\",KOELN\n\"1. FC K\xf6ln\"\n") << two;
        QTest::newRow("comma inside quotes") << QByteArray("\"X\",\"Stadt, Verein\"\r\n")
                                             << TeamRegister{{QStringLiteral("X"), QStringLiteral("Stadt, Verein")}};
        // An empty file reads as an empty register with no problems, not as an error.
        QTest::newRow("empty file") << QByteArray() << TeamRegister{};
    }
    void readsFields()
    {
        QFETCH(QByteArray, bytes);
        QTEST(readRegister(bytes), "expected");
        // Every well-formed row must also pass checkRegister with no problem, so the strict and
        // lenient paths agree on valid input.
        QVERIFY(checkRegister(bytes, QStringLiteral("alleteams.dat")).isEmpty());
    }

    // A damaged register is an error naming the line where it went wrong;
    // the lenient reader leaves the stray field out, so the names after it
    // still pair up.
    void damagedRegister_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::addColumn<TeamRegister>("lenient");
        const RegisterEntry a{QStringLiteral("A"), QStringLiteral("Alpha")};
        const RegisterEntry b{QStringLiteral("B"), QStringLiteral("Beta")};
        const RegisterEntry c{QStringLiteral("C"), QStringLiteral("Gamma")};
        QTest::newRow("lonely last field") << QByteArray("\"A\",\"Alpha\"\r\n\"B\"\r\n") << 2
                                           << "Feld „B“ ohne Partner" << TeamRegister{a};
        // The lenient reader drops the stray Alpha, so B and C still pair up as short and long
        // names.
        QTest::newRow("stray line") << QByteArray("\"A\",\"Alpha\"\r\nAlpha\r\n\"B\",\"Beta\"\r\n\"C\",\"Gamma\"\r\n")
                                    << 2 << "Feld „Alpha“ ohne Partner" << TeamRegister{a, b, c};
        QTest::newRow("a field too many") << QByteArray("A,Alpha\r\nB,Beta,Bremen\r\nC,Gamma\r\n") << 2
                                          << "Feld „Bremen“ ohne Partner" << TeamRegister{a, b, c};
        QTest::newRow("two stray lines")
            << QByteArray("A,Alpha\r\nX\r\nB,Bremen\r\nY\r\nC,Gamma\r\n") << 3
            << "Kurzname „Bremen“ länger als 5 Zeichen"
            << TeamRegister{a, {QStringLiteral("X"), QStringLiteral("B")}, {QStringLiteral("Bremen"), QStringLiteral("Y")}, c};
        QTest::newRow("unclosed quote") << QByteArray("A,Alpha\r\nB,\"Beta\r\n") << 2
                                        << "schließendes Anführungszeichen fehlt" << TeamRegister{a, {QStringLiteral("B"), QStringLiteral("Beta\r\n")}};
    }
    void damagedRegister()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The file is written under a temporary folder, but the error must name only the bare file
        // name.
        const auto read = readRegisterFile(writeIn(dir, QStringLiteral("Alleteams.dat"), bytes));
        QVERIFY(!read);
        QCOMPARE(read.error().file, QStringLiteral("Alleteams.dat"));
        QTEST(read.error().line, "line");
        // Only the start of the message is compared, so text after it may vary; on failure the
        // full message is printed.
        QVERIFY2(read.error().message.startsWith(message), qPrintable(read.error().message));
        const QList<ReadError> problems = checkRegister(bytes, QStringLiteral("alleteams.dat"));
        // Each damaged row must give exactly one problem, on the same line readRegisterFile
        // reports, even where the pairing shifts after a stray field.
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().line, read.error().line);
        QTEST(readRegister(bytes), "lenient");
    }

    void shippedRegisterAndMissingFile()
    {
        // The register shipped in the data folder must read cleanly; its entry count and first
        // short name pin its contents.
        const DataFolder folder(QStringLiteral(TORVIO_DATA "/Daten"));
        const auto reg = readRegisterFile(folder.find(QStringLiteral("Alleteams.dat")));
        QVERIFY(reg);
        QCOMPARE(reg->size(), 58);
        QCOMPARE(reg->first().shortName, QStringLiteral("FCK"));
        // A register file that is not found reads as success with an empty register, whereas a
        // missing carry-over file is an error.
        const auto missing = readRegisterFile(folder.find(QStringLiteral("nichtda.dat")));
        QVERIFY(missing);
        QVERIFY(missing->isEmpty());
    }

    void carryOverRoundTrip()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QList<RegisterEntry> clubs = {{QStringLiteral("FCB"), QStringLiteral("FC Bayern M\u00fcnchen")},
                                            {QStringLiteral("X"), QStringLiteral("Stadt, Verein")}};
        // The label is given without any prefix, and the file is written as Bestteams followed by
        // that label.
        QVERIFY(writeCarryOver(folder, QStringLiteral("2008.09"), clubs));
        QFile f(dir.filePath(QStringLiteral("Bestteams2008.09")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes fix the disk format: a blank-padded count, then the long name before the short
        // name, CR LF line ends, ü as the single byte 0xFC, and no quotes even though a long name
        // contains a comma.
        QCOMPARE(f.readAll(), QByteArray(" 2 \r\nFC Bayern M\xfc" "nchen,FCB\r\nStadt, Verein,X\r\n"));
        // Start year 2009 looks up the label 2008.09; the lookup ignores letter case, as the
        // upper-case name in readsCarryOver also shows.
        const auto back = readCarryOverBefore(folder, 2009); // found as BestTeams too
        QVERIFY(back);
        QCOMPARE(*back, clubs);
        const auto missing = readCarryOverBefore(folder, 2010);
        QVERIFY(!missing);
        // A missing carry-over is an error naming the file it looked for: Bestteams2009.10 for
        // start year 2010.
        QCOMPARE(missing.error().file, QStringLiteral("Bestteams2009.10"));
    }

    // The carry-over file as it stands on disk, found in any letter case,
    // and the variations a file edited elsewhere brings.
    void readsCarryOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TeamRegister>("expected");
        const TeamRegister two = {{QStringLiteral("FCB"), QStringLiteral("FC Bayern M\u00fcnchen")},
                                  {QStringLiteral("X"), QStringLiteral("Stadt, Verein")}};
        // The first row uses stored bytes, so the written format is held against a file kept
        // beside the tests as well as against the round trip.
        QFile fixture(QStringLiteral(TORVIO_FIXTURES "/carryover/two-clubs"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QTest::newRow("as the program writes it") << fixture.readAll() << two;
        // The line is split at its last comma, so the comma inside the long name stays, and blanks
        // around both fields are trimmed.
        QTest::newRow("LF, no final line end, blanks") << QByteArray("2\nFC Bayern M\xfcnchen , FCB\nStadt, Verein,X") << two;
        // The UTF-8 bytes for ü read the same as the single byte 0xFC, so both encodings are
        // accepted.
        QTest::newRow("UTF-8") << QByteArray(" 2 \r\nFC Bayern M\xc3\xbcnchen,FCB\r\nStadt, Verein,X\r\n") << two;
        // Only as many club lines as the count gives are read, and the line after them is ignored.
        QTest::newRow("lines beyond the count") << QByteArray(" 1 \r\nFC Bayern M\xfcnchen,FCB\r\nStadt, Verein,X\r\n")
                                                << TeamRegister{two.first()};
        QTest::newRow("no club") << QByteArray(" 0 \r\n") << TeamRegister{};
    }
    void readsCarryOver()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        writeIn(dir, QStringLiteral("BESTTEAMS2024.25"), bytes);
        const auto read = readCarryOverBefore(DataFolder(dir.path()), 2025);
        QVERIFY2(read, read ? "" : qPrintable(read.error().toString()));
        QTEST(*read, "expected");
    }

    void damagedCarryOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("count is text") << QByteArray("zwei\r\n") << 1;
        QTest::newRow("fewer lines than counted") << QByteArray(" 2 \r\nA,B\r\n") << 3;
        // A club line without a comma cannot be split, so it is reported on its own line.
        QTest::newRow("line without comma") << QByteArray(" 1 \r\nAlpha\r\n") << 2;
    }
    void damagedCarryOver()
    {
        QFETCH(QByteArray, bytes);
        const auto read = readCarryOver(bytes, QStringLiteral("Bestteams2008.09"));
        QVERIFY(!read);
        QCOMPARE(read.error().file, QStringLiteral("Bestteams2008.09"));
        QTEST(read.error().line, "line");
    }
};

QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
