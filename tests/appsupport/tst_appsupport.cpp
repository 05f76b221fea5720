/*
 * Checks the program's support functions without a window. topicRange cuts a topic's section out
 * of the help text. answerProgramInfo decides from the command line whether to print help, the
 * version or an error, or to start the program. projectAddress chooses among several copies of the
 * German README. A last check compares the manual page with the usage text. The first two checks
 * are data-driven: each _data function fills rows that the slot of the same name fetches. The
 * README check builds its own folder tree in a temporary directory, which goes away when it leaves
 * scope.
 */
#include "appsupport/HelpText.h"
#include "appsupport/ProgramInfo.h"
#include "appsupport/ProjectAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace torvio;

class TestAppSupport : public QObject
{
    Q_OBJECT
private slots:
    // The section of a topic in the help text, as the help window shows it.
    void topicSection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("found");
        // A topic starts after its mark (a degree sign, the topic, an underscore) and runs to the
        // next degree sign. Section B holds an empty line, a line of spaces, two text lines and a
        // line with one space, and only the blank lines at its ends are cut off.
        const QString file =
            QStringLiteral("Inhalt\n°A_\nErster\n°B_\n\n  \nZweiter\nTeil\n \n°C_\nLetzter\n");
        QTest::newRow("blank lines at both ends dropped")
            << file << QStringLiteral("B") << QStringLiteral("Zweiter\nTeil") << true;
        QTest::newRow("last section runs to the end, any letter case")
            << file << QStringLiteral("c") << QStringLiteral("Letzter") << true;
        QTest::newRow("unknown topic: up to the first mark")
            << file << QStringLiteral("X") << QStringLiteral("Inhalt") << false;
        // The mark need not start a line: the section is the text between the underscore and the
        // next degree sign, and a topic may contain digits and a space.
        QTest::newRow("marker inside a line")
            << QStringLiteral("x°04 Ergebnisse_Tippen Sie 2:1°y") << QStringLiteral("04 Ergebnisse")
            << QStringLiteral("Tippen Sie 2:1") << true;
        // Two marks with only a blank line between them: the topic is found, with an empty range.
        QTest::newRow("an empty section") << QStringLiteral("°A_\n\n°B_") << QStringLiteral("A")
                                          << QString() << true;
    }
    void topicSection()
    {
        QFETCH(QString, text);
        QFETCH(QString, topic);
        const TopicRange range = topicRange(text, topic);
        // The range is a pair of offsets into the unchanged text, with to exclusive, so the
        // newline inside a section stays as written.
        QTEST(text.mid(range.from, range.to - range.from), "section");
        QTEST(range.found, "found");
    }

    // torvio's own command line: help and version answer, a wrong call is
    // said with the usage before any window, Qt's options and --folder DIR
    // start the program.
    void programArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said"); // the start of what is printed
        // -1 means the program starts; 0 and 2 are exit statuses after printing; an empty said
        // means nothing may be printed at all.
        QTest::newRow("none") << QStringList{} << -1 << "";
        QTest::newRow("folder") << QStringList{"--folder", "/tmp"} << -1 << "";
        QTest::newRow("folder=") << QStringList{"--folder=/tmp"} << -1 << "";
        QTest::newRow("Qt's options") << QStringList{"-style", "fusion", "--platform=offscreen", "-reverse"} << -1 << "";
        // -h still answers after a valid --folder.
        QTest::newRow("help") << QStringList{"--folder", "/tmp", "-h"} << 0 << "Aufruf: torvio";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "torvio ";
        QTest::newRow("unknown option") << QStringList{"--foo"} << 2 << "Unbekannte Option „--foo“\n\nAufruf: torvio";
        QTest::newRow("folder without its folder") << QStringList{"--folder"} << 2
                                                   << "Der Option „--folder“ fehlt ihr Wert DIR\n\nAufruf: torvio";
        QTest::newRow("folder= without its folder") << QStringList{"--folder="} << 2
                                                    << "Der Option „--folder“ fehlt ihr Wert DIR\n";
        QTest::newRow("an argument it takes not") << QStringList{"Liga2009.10"} << 2
                                                  << "Überzähliges Argument „Liga2009.10“\n";
    }
    void programArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, said);
        QString out, err;
        QCOMPARE(answerProgramInfo(arguments, &out, &err), status);
        // Errors go only to err, help and version only to out; the other stream must stay empty.
        const QString& text = status == 2 ? err : out;
        QVERIFY2(said.isEmpty() ? text.isEmpty() : text.startsWith(said), qPrintable(text));
        QVERIFY((status == 2 ? out : err).isEmpty());
    }

    // The German README: where an installed program keeps its documents
    // first, then in the program folder, beside it, and through the data
    // link of a build folder.
    void projectAddressSearchOrder()
    {
        QTemporaryDir dir;
        const QString readme = QStringLiteral(TORVIO_DATA "/../README.de.md");
        QVERIFY(QFileInfo::exists(readme));
        auto place = [&](const QString& path) {
            QDir().mkpath(QFileInfo(dir.filePath(path)).path());
            QVERIFY(QFile::copy(readme, dir.filePath(path)));
        };
        // Turns the chosen address back into a path relative to the temporary folder, taken
        // canonically, so that the expected values can be short relative paths.
        auto found = [&](const QString& programFolder, const QString& bin) {
            return QUrl(projectAddress(dir.filePath(programFolder), dir.filePath(bin)))
                .toLocalFile()
                .mid(QFileInfo(dir.path()).canonicalFilePath().size() + 1);
        };
        QDir().mkpath(dir.filePath(QStringLiteral("home/Torvio")));
        QDir().mkpath(dir.filePath(QStringLiteral("usr/bin")));
        QDir().mkpath(dir.filePath(QStringLiteral("checkout/data")));
        QDir().mkpath(dir.filePath(QStringLiteral("build")));
        // With no README anywhere the address is empty.
        QCOMPARE(found(QStringLiteral("home/Torvio"), QStringLiteral("usr/bin")), QString());
        // a build folder: its data link leads to the checkout's data
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("checkout/data")),
                            dir.filePath(QStringLiteral("build/data"))));
        place(QStringLiteral("checkout/README.de.md"));
        // Each later step adds a copy that ranks higher and must win: beside the program folder
        // beats the checkout, the program folder itself beats that, and the shared document folder
        // next to the bin folder beats all of them.
        QCOMPARE(found(QStringLiteral("home/Torvio"), QStringLiteral("build")),
                 QStringLiteral("checkout/README.de.md"));
        place(QStringLiteral("home/README.de.md"));
        QCOMPARE(found(QStringLiteral("home/Torvio"), QStringLiteral("build")),
                 QStringLiteral("home/README.de.md"));
        place(QStringLiteral("home/Torvio/README.de.md"));
        QCOMPARE(found(QStringLiteral("home/Torvio"), QStringLiteral("build")),
                 QStringLiteral("home/Torvio/README.de.md"));
        place(QStringLiteral("usr/share/doc/torvio/README.de.md"));
        QCOMPARE(found(QStringLiteral("home/Torvio"), QStringLiteral("usr/bin")),
                 QStringLiteral("usr/share/doc/torvio/README.de.md"));
    }

    // The manual page of torvio names every option its --help names.
    void programManualPageMatchesUsage()
    {
        const QString usage = programUsage();
        const QString page = programManualPage();
        QVERIFY(usage.startsWith(QStringLiteral("Aufruf: torvio [--folder DIR]\n")));
        QVERIFY(page.startsWith(QStringLiteral(".TH TORVIO 1 ")));
        for (const QString& option :
             {QStringLiteral("--folder DIR"), QStringLiteral("--help"), QStringLiteral("--version")}) {
            QVERIFY2(usage.contains(option), qPrintable(option));
            // The page is checked for each option in its roff-escaped form, the way the page text
            // holds it.
            QVERIFY2(page.contains(roffEscaped(option)), qPrintable(option));
        }
    }
};

QTEST_GUILESS_MAIN(TestAppSupport)
#include "tst_appsupport.moc"
