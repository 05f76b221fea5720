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
        const QString file =
            QStringLiteral("Inhalt\n°A_\nErster\n°B_\n\n  \nZweiter\nTeil\n \n°C_\nLetzter\n");
        QTest::newRow("blank lines at both ends dropped")
            << file << QStringLiteral("B") << QStringLiteral("Zweiter\nTeil") << true;
        QTest::newRow("last section runs to the end, any letter case")
            << file << QStringLiteral("c") << QStringLiteral("Letzter") << true;
        QTest::newRow("unknown topic: up to the first mark")
            << file << QStringLiteral("X") << QStringLiteral("Inhalt") << false;
        QTest::newRow("marker inside a line")
            << QStringLiteral("x°04 Ergebnisse_Tippen Sie 2:1°y") << QStringLiteral("04 Ergebnisse")
            << QStringLiteral("Tippen Sie 2:1") << true;
        QTest::newRow("an empty section") << QStringLiteral("°A_\n\n°B_") << QStringLiteral("A")
                                          << QString() << true;
    }
    void topicSection()
    {
        QFETCH(QString, text);
        QFETCH(QString, topic);
        const TopicRange range = topicRange(text, topic);
        QTEST(text.mid(range.from, range.to - range.from), "section");
        QTEST(range.found, "found");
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
        auto found = [&](const QString& programFolder, const QString& bin) {
            return QUrl(projectAddress(dir.filePath(programFolder), dir.filePath(bin)))
                .toLocalFile()
                .mid(QFileInfo(dir.path()).canonicalFilePath().size() + 1);
        };
        QDir().mkpath(dir.filePath(QStringLiteral("home/Torvio")));
        QDir().mkpath(dir.filePath(QStringLiteral("usr/bin")));
        QDir().mkpath(dir.filePath(QStringLiteral("checkout/data")));
        QDir().mkpath(dir.filePath(QStringLiteral("build")));
        QCOMPARE(found(QStringLiteral("home/Torvio"), QStringLiteral("usr/bin")), QString());
        // a build folder: its data link leads to the checkout's data
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("checkout/data")),
                            dir.filePath(QStringLiteral("build/data"))));
        place(QStringLiteral("checkout/README.de.md"));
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
            QVERIFY2(page.contains(roffEscaped(option)), qPrintable(option));
        }
    }
};

QTEST_GUILESS_MAIN(TestAppSupport)
#include "tst_appsupport.moc"
