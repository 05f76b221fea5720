/*
 * Tests how a data folder finds, reads and lists files, and how the program folder is chosen and
 * filled. Each test builds its folders inside QTemporaryDir objects, which are removed when they
 * go out of scope, and creates files with touch. DataFolder matches names regardless of letter
 * case and refuses paths, folders and pipes. resolveProgramFolder prefers a current folder holding
 * Daten in any case. Otherwise it creates a per-user folder filled from the shipped data that
 * findShippedData locates, and it replaces the help file there only with a newer shipped copy.
 */
#include "season/DataFolder.h"
#include "season/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace torvio;

namespace {
// Creates or truncates the file with the single byte "x", which findsNamesInAnyCase reads back; a
// failed open is recorded as a failure and returns from this helper only.
void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT
private slots:
    void findsNamesInAnyCase_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        // Each row pairs the spelling on disk with the spelling asked for; only the letter case
        // differs.
        QTest::newRow("exact") << "Liga2009.10" << "Liga2009.10";
        QTest::newRow("Liga/liga") << "Liga2009.10" << "liga2009.10";
        QTest::newRow("Liga/LIGA") << "Liga2009.10" << "LIGA2009.10";
        QTest::newRow("alleteams") << "alleteams.dat" << "Alleteams.dat";
        QTest::newRow("Bestteams") << "Bestteams2009.10" << "BestTeams2009.10";
    }
    void findsNamesInAnyCase()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QTemporaryDir dir;
        touch(dir.filePath(onDisk));
        const DataFolder folder(dir.path());
        // find and pathForWriting both answer with the spelling on disk, so a write goes to the
        // existing file instead of making a second one that differs in case.
        QCOMPARE(folder.find(asked), dir.filePath(onDisk));
        QCOMPARE(folder.pathForWriting(asked), dir.filePath(onDisk));
        const ReadResult<NamedBytes> read = folder.read(asked);
        QVERIFY2(read, qPrintable(read.error().toString()));
        // The name reported is the one on disk, not the one asked.
        QCOMPARE(read->name, onDisk);
        QCOMPARE(read->bytes, QByteArray("x"));
    }

    // What find() does not find, read() does not read: a folder or a pipe by
    // the name, a missing file, a path. A pipe is never opened, so reading
    // does not wait for a writer.
    void readsOnlyWhatItFinds_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::newRow("folder") << "Liga2009.10";
        QTest::newRow("pipe") << "Liga2010.11";
        QTest::newRow("missing") << "Liga2011.12";
        QTest::newRow("path") << "../Liga2009.10";
    }
    void readsOnlyWhatItFinds()
    {
        QFETCH(QString, asked);
        QTemporaryDir dir;
        // A folder and a pipe are given the names asked for in two rows, so both exist but must
        // not be found.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Liga2009.10")));
#ifdef Q_OS_UNIX
        // On other systems no pipe is made, and that row simply asks for a missing file.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Liga2010.11"))).constData(),
                         0600) == 0);
#endif
        const DataFolder folder(dir.path());
        QVERIFY(folder.find(asked).isEmpty());
        const ReadResult<NamedBytes> read = folder.read(asked);
        QVERIFY(!read);
        // Each case gives the same message: the asked name followed by Datei nicht gefunden.
        QCOMPARE(read.error().toString(), asked + QStringLiteral(": Datei nicht gefunden"));
    }

    void refusesPathsAndListsSeasons()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("liga2001.02")));
        touch(dir.filePath(QStringLiteral("Liga1999.00")));
        touch(dir.filePath(QStringLiteral("Info1999.00")));
        const DataFolder folder(dir.path());
        // A name with a slash is refused by find and pathForWriting alike, while a plain new name
        // maps into the folder even though no file exists yet.
        QVERIFY(folder.find(QStringLiteral("../x")).isEmpty());
        QVERIFY(folder.pathForWriting(QStringLiteral("a/b")).isEmpty());
        QCOMPARE(folder.pathForWriting(QStringLiteral("Neu")), dir.filePath(QStringLiteral("Neu")));
        // Info1999.00 is left out, and both Liga files are listed as spelled on disk whatever the
        // case of their first letter.
        QCOMPARE(folder.seasonFiles(), (QStringList{QStringLiteral("Liga1999.00"), QStringLiteral("liga2001.02")}));
    }

    void programFolderRule()
    {
        QTemporaryDir current, user, shipped;
        QVERIFY(QDir(shipped.path()).mkpath(QStringLiteral("Daten")));
        touch(shipped.filePath(QStringLiteral("Daten/Liga2009.10")));
        const QString perUser = user.filePath(QStringLiteral("Torvio"));
        QString error;
        // no Daten here: the per-user folder is created and filled
        QCOMPARE(resolveProgramFolder(current.path(), perUser, shipped.path(), &error), perUser);
        QVERIFY(QFile::exists(perUser + QStringLiteral("/Daten/Liga2009.10")));
        // a current folder with DATEN (any case) wins
        QVERIFY(QDir(current.path()).mkpath(QStringLiteral("DATEN")));
        // Now the current folder is returned, and inProgramFolder resolves to the DATEN spelling
        // that is on disk.
        QCOMPARE(resolveProgramFolder(current.path(), perUser, shipped.path(), &error), current.path());
        QCOMPARE(DataFolder::inProgramFolder(current.path()).path(), current.filePath(QStringLiteral("DATEN")));
        // nothing shipped and nothing there: an error, not a crash
        QTemporaryDir empty;
        // With no shipped data and no Daten, the result is empty and the reason is put in error.
        QVERIFY(resolveProgramFolder(empty.path(), empty.filePath(QStringLiteral("u")), QString(), &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void folderOptionNamesTheProgramFolder()
    {
        QTemporaryDir given, shipped;
        // An option with no value yields nothing; the = form is normalised, so /x/.. drops out.
        QCOMPARE(folderOption({}), QString());
        QCOMPARE(folderOption({QStringLiteral("--folder")}), QString());
        QCOMPARE(folderOption({QStringLiteral("--folder"), given.path()}), given.path());
        QCOMPARE(
            folderOption({QStringLiteral("--folder=") + given.path() + QStringLiteral("/x/..")}),
            given.path());
        // a given folder without Daten is filled like the per-user folder,
        // even when the current folder would hold one
        QVERIFY(QDir(shipped.path()).mkpath(QStringLiteral("Daten")));
        touch(shipped.filePath(QStringLiteral("Daten/Liga2009.10")));
        const QString folder = given.filePath(QStringLiteral("Torvio"));
        QString error;
        // The given folder serves as both the current and the per-user folder.
        QCOMPARE(resolveProgramFolder(folder, folder, shipped.path(), &error), folder);
        QVERIFY(QFile::exists(folder + QStringLiteral("/Daten/Liga2009.10")));
    }

    // The shipped data is found from the executable's folder only: installed
    // (bin beside share/torvio), or a folder data beside the executable.
    void shippedDataBesideExecutable()
    {
        QTemporaryDir prefix;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        // Neither layout exists yet, so nothing is found.
        QCOMPARE(findShippedData(bin), QString());
        QVERIFY(QDir().mkpath(bin + QStringLiteral("/data/Daten")));
        QCOMPARE(findShippedData(bin), bin + QStringLiteral("/data"));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/torvio/Daten")));
        // When both layouts exist, the installed share/torvio one is taken over bin/data.
        QCOMPARE(findShippedData(bin), prefix.filePath(QStringLiteral("share/torvio")));
    }

    // The help file belongs to the program: a per-user folder filled by an
    // older version gets it, a newer shipped one replaces it, and a copy the
    // user changed since stays.
    void perUserFolderGetsTheHelpFile()
    {
        QTemporaryDir current, user, shipped;
        QVERIFY(QDir(shipped.path()).mkpath(QStringLiteral("Daten")));
        touch(shipped.filePath(QStringLiteral("Daten/Liga2009.10")));
        const QString perUser = user.filePath(QStringLiteral("Torvio"));
        QVERIFY(QDir(perUser).mkpath(QStringLiteral("Daten")));
        const QString help = perUser + QStringLiteral("/Torvio.rtf");
        auto write = [](const QString& path, const QByteArray& bytes, const QDateTime& when) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            // Flushed before the time is set, so the written bytes do not reach the file
            // afterwards and move the modification time again.
            f.flush();
            QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
        };
        auto content = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QDateTime now = QDateTime::currentDateTime();
        write(shipped.filePath(QStringLiteral("Torvio.rtf")), "{\\rtf1 alt}", now.addDays(-2));
        QString error;
        // The per-user folder has no help file, so the shipped copy, two days old, is put there.
        QCOMPARE(resolveProgramFolder(current.path(), perUser, shipped.path(), &error), perUser);
        QCOMPARE(content(help), QByteArray("{\\rtf1 alt}"));
        write(help, "{\\rtf1 vom Benutzer}", now.addDays(-1));
        // The user's copy is a day newer than the shipped one, so it stays.
        QCOMPARE(resolveProgramFolder(current.path(), perUser, shipped.path(), &error), perUser);
        QCOMPARE(content(help), QByteArray("{\\rtf1 vom Benutzer}"));
        write(shipped.filePath(QStringLiteral("Torvio.rtf")), "{\\rtf1 neu}", now);
        // The shipped copy is now newer than the user's and replaces it, leaving no file with the
        // .neu suffix behind.
        QCOMPARE(resolveProgramFolder(current.path(), perUser, shipped.path(), &error), perUser);
        QCOMPARE(content(help), QByteArray("{\\rtf1 neu}"));
        QVERIFY(!QFile::exists(help + QStringLiteral(".neu")));
    }
};

// Runs without a GUI application, since only files and folders are used.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
