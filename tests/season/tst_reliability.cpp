/*
 * Checks that damaged season files report the right line and that each kind of write fails without
 * destroying what stood on disk. damagedFiles takes its rows from expected.txt in the damaged-file
 * folder. A line of 0 there means the file must read as the intact shipped season. writeFaults
 * forces open, write and commit failures for season, carry-over and export writes, with
 * FileSizeLimit cutting writes short. settingsThatCannotBeWritten checks that a failed settings
 * sync is reported to the caller.
 */
#include "season/CarryOver.h"
#include "season/DataFolder.h"
#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"
#include "season/Settings.h"
#include "season/TextFile.h"

#include "common/Seasons.h"
#include "common/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace torvio;

namespace {

const QString kDamaged = QStringLiteral(TORVIO_FIXTURES "/damaged/");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives empty bytes rather than an error, so the reader under
    // test sees empty input.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Picks which step of a write the test makes fail.
enum class Fault { Open, Write, Commit };

} // namespace

class TestReliability : public QObject
{
    Q_OBJECT
private slots:
    // Every damaged file gives an error naming its line, or, for harmless
    // variations, the same season as the intact file.
    void damagedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QFile expected(kDamaged + QStringLiteral("expected.txt"));
        QVERIFY(expected.open(QIODevice::ReadOnly | QIODevice::Text));
        // Each line that is not blank and not a # comment must hold a file name and an expected
        // error line, separated by one blank.
        while (!expected.atEnd()) {
            const QString line = QString::fromUtf8(expected.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList parts = line.split(QLatin1Char(' '));
            QTest::newRow(qPrintable(parts[0])) << parts[0] << parts[1].toInt();
        }
    }
    void damagedFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        SeasonFileReader reader;
        const auto season = reader.read(bytesOf(kDamaged + file), QStringLiteral("Liga2009.10"));
        // A positive line demands an error at exactly that line. Zero demands that the file reads
        // and equals the intact shipped season.
        if (line > 0) {
            QVERIFY(!season);
            QCOMPARE(season.error().line, line);
            QCOMPARE(season.error().file, QStringLiteral("Liga2009.10"));
        } else {
            QVERIFY2(season, qPrintable(season.error().toString()));
            const auto intact = reader.readFile(QStringLiteral(TORVIO_DATA "/Daten/Liga2009.10"));
            QCOMPARE(*season, *intact);
        }
    }

    void writeFaults_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("fault");
        for (const char* path : {"season", "carry-over", "export"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 fails on open").arg(QLatin1String(path)))) << QString::fromLatin1(path) << int(Fault::Open);
            QTest::newRow(qPrintable(QStringLiteral("%1 fails on write").arg(QLatin1String(path)))) << QString::fromLatin1(path) << int(Fault::Write);
            QTest::newRow(qPrintable(QStringLiteral("%1 fails on commit").arg(QLatin1String(path)))) << QString::fromLatin1(path) << int(Fault::Commit);
        }
    }
    void writeFaults()
    {
        QFETCH(QString, path);
        QFETCH(int, fault);
        QTemporaryDir dir;
        const Season season = shippedSeason(QStringLiteral("Liga2009.10"));
        const QString name = path == QLatin1String("season") ? QStringLiteral("Liga2009.10")
                             : path == QLatin1String("carry-over") ? QStringLiteral("Bestteams2009.10")
                                                                    : QStringLiteral("Spielplan2009-10.txt");
        QString folder = dir.path();
        const QByteArray old("old content, which must stay whole\r\n");
        // Open fails because the target folder does not exist. Commit fails because a non-empty
        // folder under the target name stands where the finished file must go. A write fault
        // starts from an old file that must survive.
        if (Fault(fault) == Fault::Open)
            folder = dir.filePath(QStringLiteral("missing"));
        else if (Fault(fault) == Fault::Commit)
            QVERIFY(QDir(dir.path()).mkpath(name + QStringLiteral("/in-the-way")));
        else
            QVERIFY(writeBytes(dir.filePath(name), old));

        WriteResult written;
        {
            // The limit lives only inside this block, so the reads and folder listing afterwards
            // run without it.
            std::unique_ptr<FileSizeLimit> limit;
            if (Fault(fault) == Fault::Write)
                limit = std::make_unique<FileSizeLimit>(16);
            if (path == QLatin1String("season")) {
                written = SeasonFileWriter::writeFile(season, QDir(folder).filePath(name));
            } else if (path == QLatin1String("carry-over")) {
                written = writeCarryOver(DataFolder(folder), QStringLiteral("2009.10"),
                                         {{QStringLiteral("FCB"), QStringLiteral("FC Bayern München")}});
            } else {
                written = writeFileAtomically(QDir(folder).filePath(name), QByteArray(4096, 'x'));
            }
        }
        QVERIFY(!written);
        // The error must name the bare file, without the temporary folder, and the message must
        // mention it too.
        QCOMPARE(written.error().file, name);
        QVERIFY2(written.error().message.contains(name), qPrintable(written.error().message));
        // After a broken write the old content is unchanged and stays the only file. The other
        // faults leave no file at all, so no temporary file survives any fault.
        if (Fault(fault) == Fault::Write)
            QCOMPARE(bytesOf(dir.filePath(name)), old);
        // no temporary file is left behind
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), Fault(fault) == Fault::Write ? 1 : 0);
    }

    void settingsThatCannotBeWritten()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("torvio.ini"));
        QVERIFY(writeBytes(file, "[Konfig]\nSaison=Liga1999.00\n"));
        {
            Settings settings(file);
            // An 8-byte limit is smaller than the settings text, so sync must report failure while
            // the limit is in force.
            FileSizeLimit limit(8);
            settings.setText(SettingKey::Saison, QStringLiteral("Liga2000.01"));
            QVERIFY(!settings.sync()); // the caller is told
        }
    }
};

QTEST_GUILESS_MAIN(TestReliability)
#include "tst_reliability.moc"
