#include "season/CarryOver.h"
#include "season/DataFolder.h"
#include "season/TeamRegister.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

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
        QTest::newRow("quoted, CR LF") << QByteArray("\"FCK\",\"1. FC Kaiserslautern\"\r\n\"KOELN\",\"1. FC K\xf6ln\"\r\n") << two;
        QTest::newRow("no final line end") << QByteArray("\"FCK\",\"1. FC Kaiserslautern\"\r\n\"KOELN\",\"1. FC K\xf6ln\"") << two;
        QTest::newRow("unquoted, trimmed") << QByteArray(" FCK , 1. FC Kaiserslautern \nKOELN,1. FC K\xf6ln\n") << two;
        QTest::newRow("fields spread over lines") << QByteArray("FCK\n\"1. FC Kaiserslautern\",KOELN\n\"1. FC K\xf6ln\"\n") << two;
        QTest::newRow("comma inside quotes") << QByteArray("\"X\",\"Stadt, Verein\"\r\n")
                                             << TeamRegister{{QStringLiteral("X"), QStringLiteral("Stadt, Verein")}};
        QTest::newRow("empty file") << QByteArray() << TeamRegister{};
    }
    void readsFields()
    {
        QFETCH(QByteArray, bytes);
        RegisterReader reader;
        QTEST(reader.read(bytes, QStringLiteral("alleteams.dat")), "expected");
        QVERIFY(reader.problems().isEmpty());
    }

    void reportsALonelyField()
    {
        RegisterReader reader;
        const auto reg = reader.read("\"A\",\"Alpha\"\r\n\"B\"\r\n", QStringLiteral("alleteams.dat"));
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reader.problems().size(), 1);
        QCOMPARE(reader.problems().first().line, 2);
    }

    void shippedRegisterAndMissingFile()
    {
        const DataFolder folder(QStringLiteral(TORVIO_DATA "/Daten"));
        RegisterReader reader;
        const auto reg = reader.readFile(folder.find(QStringLiteral("Alleteams.dat")));
        QCOMPARE(reg.size(), 58);
        QCOMPARE(reg.first().shortName, QStringLiteral("FCK"));
        QVERIFY(reader.readFile(folder.find(QStringLiteral("nichtda.dat"))).isEmpty());
        QVERIFY(reader.problems().isEmpty());
    }

    void carryOverRoundTrip()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QList<RegisterEntry> clubs = {{QStringLiteral("FCB"), QStringLiteral("FC Bayern M\u00fcnchen")},
                                            {QStringLiteral("X"), QStringLiteral("Stadt, Verein")}};
        QString error;
        QVERIFY(writeCarryOver(folder, QStringLiteral("2008.09"), clubs, &error));
        QFile f(dir.filePath(QStringLiteral("Bestteams2008.09")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(" 2 \r\nFC Bayern M\xfc" "nchen,FCB\r\nStadt, Verein,X\r\n"));
        ReadError readError;
        const auto back = readCarryOverBefore(folder, 2009, &readError); // found as BestTeams too
        QVERIFY(back);
        QCOMPARE(*back, clubs);
        QVERIFY(!readCarryOverBefore(folder, 2010, &readError));
        QCOMPARE(readError.file, QStringLiteral("Bestteams2009.10"));
    }

    void damagedCarryOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("count is text") << QByteArray("zwei\r\n") << 1;
        QTest::newRow("fewer lines than counted") << QByteArray(" 2 \r\nA,B\r\n") << 3;
        QTest::newRow("line without comma") << QByteArray(" 1 \r\nAlpha\r\n") << 2;
    }
    void damagedCarryOver()
    {
        QFETCH(QByteArray, bytes);
        ReadError error;
        QVERIFY(!readCarryOver(bytes, QStringLiteral("Bestteams2008.09"), &error));
        QTEST(error.line, "line");
    }
};

QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
