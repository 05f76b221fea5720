#include "common/CliRun.h"
#include "common/UiContext.h"
#include "import/ClubNames.h"
#include "season/DataFolder.h"
#include "ui/stats/AllTimeWindow.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

using namespace torvio;

namespace {

const QString kShipped = QStringLiteral(TORVIO_DATA "/Daten/");
const QString kSource = QStringLiteral(TORVIO_FIXTURES "/openfootball/2018-19/1-bundesliga.txt");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped file with its line `at` (from 1) replaced by the given lines.
QByteArray damaged(const QString& name, int at, const QByteArrayList& lines)
{
    QByteArrayList all = bytesOf(kShipped + name).split('\n');
    all.removeAt(at - 1);
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        all.insert(at - 1, lines[i] + '\r');
    return all.join('\n');
}

} // namespace

// A damaged register (or the import's table of club spellings, kept in the
// same format) is said, with its file and line, by everything that reads
// it; nothing is evaluated from names that no longer pair up.
class TestDamagedRegister : public QObject
{
    Q_OBJECT
private slots:
    void everyReaderNamesTheLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where"); // "file:line:"
        const QString reg = DataFolder::registerFileName();
        QTest::newRow("stray line")
            << reg << damaged(reg, 4, {"\"FCS\",\"1. FC Saarbr\xfc" "cken\"", "\"Saarbr\xfc" "cken\""})
            << "alleteams.dat:5:";
        QTest::newRow("a field too many")
            << reg << damaged(reg, 30, {"\"XX\",\"Verein\",\"noch einer\""}) << "alleteams.dat:30:";
        QTest::newRow("two stray lines shift the names between them")
            << reg
            << damaged(reg, 2, {"\"KOELN\",\"1. FC K\xf6ln\"", "\"K\xf6ln\"", "\"FCX\",\"Verein X\"", "\"X\""})
            << "alleteams.dat:4:";
        QTest::newRow("name table, stray line")
            << ClubNames::fileName() << damaged(ClubNames::fileName(), 7, {"\"Hertha\""})
            << "vereinsnamen.dat:7:";
    }
    void everyReaderNamesTheLine()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        UiContext c;
        const QString data = c.dir.filePath(QStringLiteral("Daten"));
        QDir().mkpath(data);
        for (const QString& name : {DataFolder::registerFileName(), ClubNames::fileName(),
                                    QStringLiteral("Liga2017.18"), QStringLiteral("Liga2018.19")})
            QFile::copy(kShipped + name, data + QLatin1Char('/') + name);
        QFile::remove(data + QLatin1Char('/') + file);
        QFile out(data + QLatin1Char('/') + file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        const QByteArray season = bytesOf(data + QStringLiteral("/Liga2018.19"));
        const bool isRegister = file == DataFolder::registerFileName();

        // the import stops before it matches a club
        CliOutput r = runCli({QStringLiteral("import"), QStringLiteral("--data"), data, kSource,
                              QStringLiteral("--write"), QStringLiteral("--overwrite")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(where), qPrintable(r.err));
        QVERIFY(!r.err.contains(QStringLiteral("unbekannter Verein")));
        QCOMPARE(bytesOf(data + QStringLiteral("/Liga2018.19")), season);
        if (!isRegister)
            return;

        // the check names the line, the all-time statistics print no rows
        r = runCli({QStringLiteral("check"), QStringLiteral("--data"), data, file});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.startsWith(where), qPrintable(r.out));
        r = runCli({QStringLiteral("alltime"), QStringLiteral("--data"), data, QStringLiteral("37"),
                    QStringLiteral("--last-year"), QStringLiteral("2018")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(where), qPrintable(r.err));
        QCOMPARE(r.out, QString());

        // the window says it instead of showing an evaluation
        c.state.dataFolder = DataFolder(data);
        AllTimeWindow window(c.state, *c.settings, c.dialogs);
        window.show();
        window.chooseKind(37);
        QCOMPARE(c.dialogs.messages().size(), 1);
        QVERIFY2(c.dialogs.messages().first().contains(where), qPrintable(c.dialogs.messages().first()));
        QCOMPARE(c.dialogs.shown.first().icon, MessageIcon::Stop);
        QCOMPARE(window.findChild<QTreeWidget*>(QStringLiteral("lvAuswertung"))->topLevelItemCount(), 0);
        window.chooseKind(38); // a kind with a club choice: no choice offered
        QCOMPARE(c.dialogs.messages().size(), 2);
    }
};

QTEST_MAIN(TestDamagedRegister)
#include "tst_damagedregister.moc"
