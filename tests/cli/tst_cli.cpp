#include "common/CliRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {
using Output = CliOutput;
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");
const QString kFixtures = QStringLiteral(TORVIO_FIXTURES "/Daten");
} // namespace

class TestCli : public QObject
{
    Q_OBJECT
private slots:
    void tableTsv()
    {
        const Output r = runCli({QStringLiteral("table"), QStringLiteral("--data"), kFixtures,
                                 QStringLiteral("liga1968.69"), QStringLiteral("--tsv")});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0].split(QLatin1Char('\t')).size(), 26);
        QCOMPARE(lines[0].split(QLatin1Char('\t')).at(9), QStringLiteral("Quo"));
        // after matchday 4: Alpha 2:1 W, 1:3 away W, 10:10 D, 1:1 away D
        QCOMPARE(lines[1], QStringLiteral("  1\t(1)\tAlpha München\tM\t 4\t2\t2\t0\t16:13\t1,23\t6:2\t0\t"
                                          "2\t1\t1\t0\t12:11\t1,09\t3:1\t2\t1\t1\t0\t4:2\t2,00\t3:1"));
    }

    void tableOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLineContains");
        QTest::newRow("fixed width") << QStringList{"table", "--data", kData, "Liga2009.10"} << 0 << "Saison 2009.10, Spieltage 1 - 34";
        QTest::newRow("range and mode") << QStringList{"table", "--data", kData, "Liga2009.10", "--from", "3", "--to", "5", "--mode", "away"} << 0 << "Spieltage 3 - 5";
        QTest::newRow("bad mode") << QStringList{"table", "--data", kData, "Liga2009.10", "--mode", "x"} << 2 << "";
        QTest::newRow("matchday beyond season") << QStringList{"table", "--data", kData, "Liga2009.10", "--to", "35"} << 2 << "";
        QTest::newRow("missing season") << QStringList{"table", "--data", kData, "Liga1900.01"} << 1 << "";
        QTest::newRow("no data option") << QStringList{"table", "Liga2009.10"} << 2 << "";
        QTest::newRow("unknown command") << QStringList{"nonsense"} << 2 << "";
        QTest::newRow("plan") << QStringList{"plan", "--data", kFixtures, "Liga1968.69"} << 0 << " ";
        QTest::newRow("plan of a missing season") << QStringList{"plan", "--data", kData, "Liga1900.01"} << 1 << "";
        QTest::newRow("plan without season") << QStringList{"plan", "--data", kData} << 2 << "";
    }
    void tableOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, firstLineContains);
        const Output r = runCli(args);
        QTEST(r.status, "status");
        QVERIFY(r.out.section(QLatin1Char('\n'), 0, 0).contains(firstLineContains));
        if (r.status != 0)
            QVERIFY(!r.err.isEmpty());
    }

    void checkShippedDataIsClean()
    {
        const Output r = runCli({QStringLiteral("check"), QStringLiteral("--data"), kData});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QStringLiteral("64 Dateien")));
    }

    void checkNamesFileAndLine()
    {
        QTemporaryDir dir;
        QFile in(kFixtures + QStringLiteral("/Liga1968.69"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = in.readAll().split('\n');
        lines[15] = " 1 \r";                   // club 1 twice on matchday 1
        lines[26] = "2-1\r";                   // a result that is not goals:goals
        QFile out(dir.filePath(QStringLiteral("Liga1968.69")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();
        QFile broken(dir.filePath(QStringLiteral("Liga1969.70")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(" 4 \r\n zwei \r\n");
        broken.close();
        const Output r = runCli({QStringLiteral("check"), QStringLiteral("--data"), dir.path(),
                                 QStringLiteral("Liga1968.69"), QStringLiteral("liga1969.70")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(QStringLiteral("Liga1968.69:16: ")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Liga1968.69:27: ")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Liga1969.70:2: ")), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
