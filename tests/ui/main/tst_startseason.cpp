#include "common/Seasons.h"
#include "season/Settings.h"
#include "support/MainWindowHarness.h"
#include "ui/editor/SeasonEditor.h"
#include "ui/main/MainTexts.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace torvio;

namespace {

// Starts the program again on the same folder: a new window, the settings
// read afresh from their file.
void restart(MainWindowHarness& h)
{
    h.window.reset();
    h.state = AppState();
    h.settings = std::make_unique<Settings>(h.dir.filePath(QStringLiteral("torvio.ini")));
    h.start();
}

} // namespace

// Which season the main window opens at start: the one the user fixed with
// "Als aktuelle Saison bestimmen", else the newest on file.
class TestStartSeason : public QObject
{
    Q_OBJECT
private slots:
    void firstStartOpensThePresentSeason()
    {
        MainWindowHarness h;
        const QStringList shipped = QDir(QStringLiteral(TORVIO_DATA "/Daten")).entryList(QDir::Files);
        QVERIFY(shipped.size() > 60);
        h.copyIn(shipped);
        h.start(); // the settings file is empty
        h.shot(QStringLiteral("start-present-season"));
        const Season present = shippedSeason(QStringLiteral("Liga2025.26"));
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2025.26"));
        QCOMPARE(h.window->seasonCaption()->text(), QStringLiteral("2025.26"));
        QCOMPARE(h.state.shownMatchday, present.lastPlayedMatchday());
        QVERIFY(h.state.shownMatchday > 0 && h.state.shownMatchday < present.matchdayCount());
        QCOMPARE(h.caption(), MainTexts::captionCurrent);
        QCOMPARE(h.table()->topLevelItemCount(), 18);
        QVERIFY(h.dialogs.shown.isEmpty());
        restart(h); // the choice was stored
        QCOMPARE(h.settings->text(SettingKey::Saison), QStringLiteral("Liga2025.26"));
        QVERIFY(h.settings->seasonIsAutomatic());
    }

    void laterStarts_data()
    {
        QTest::addColumn<QString>("stored");   // "Saison" before the first start
        QTest::addColumn<QString>("declared"); // fixed in the season editor after it
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("afterNewerFile");
        QTest::newRow("chosen by the program: follows the newer file")
            << "" << "" << "Liga2024.25" << "Liga2025.26";
        QTest::newRow("fixed file missing: the newest, then the newer")
            << "Liga2030.31" << "" << "Liga2024.25" << "Liga2025.26";
        QTest::newRow("fixed to an older season: stays")
            << "" << "Liga2009.10" << "Liga2024.25" << "Liga2009.10";
        QTest::newRow("the program's choice fixed by the user: stays")
            << "" << "Liga2024.25" << "Liga2024.25" << "Liga2024.25";
        QTest::newRow("fixed by an older version: stays")
            << "Liga2009.10" << "" << "Liga2009.10" << "Liga2009.10";
    }
    void laterStarts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, declared);
        MainWindowHarness h;
        h.copyIn({QStringLiteral("Liga2009.10"), QStringLiteral("Liga2024.25"), QStringLiteral("alleteams.dat")});
        if (!stored.isEmpty())
            h.settings->setText(SettingKey::Saison, stored);
        h.start();
        QTEST(h.state.season.seasonFileName, "first");
        QVERIFY(h.dialogs.shown.isEmpty());
        if (!declared.isEmpty()) {
            QVERIFY(loadSharedSeason(h.state, declared));
            SeasonEditor editor(h.state, *h.settings, h.dialogs, SeasonEditor::Teams, h.window.get());
            editor.show();
            auto* declare = editor.findChild<QPushButton*>(QStringLiteral("cmdDeclareAktSais"));
            QVERIFY(declare && declare->isEnabled());
            QTest::mouseClick(declare, Qt::LeftButton);
            QCOMPARE(h.settings->text(SettingKey::Saison), declared);
            h.dialogs.shown.clear(); // what the editor said about its files
        }
        restart(h);
        h.copyIn({QStringLiteral("Liga2025.26")}); // created or imported meanwhile
        restart(h);
        QTEST(h.state.season.seasonFileName, "afterNewerFile");
        QCOMPARE(h.state.shownMatchday, h.state.season.lastPlayedMatchday());
        QVERIFY(h.dialogs.shown.isEmpty());
    }

    // A season fixed by the user whose file is missing at one start (a
    // folder not yet restored, say) stays fixed: the start shows the newest
    // season, and the next start with the file back shows the fixed one.
    void fixedSeasonMissingOnceStaysFixed()
    {
        MainWindowHarness h;
        h.copyIn({QStringLiteral("Liga2024.25"), QStringLiteral("alleteams.dat")});
        h.settings->setText(SettingKey::Saison, QStringLiteral("Liga2009.10"));
        h.start();
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2024.25"));
        QVERIFY(h.dialogs.shown.isEmpty());
        restart(h);
        QCOMPARE(h.settings->text(SettingKey::Saison), QStringLiteral("Liga2009.10"));
        QVERIFY(!h.settings->seasonIsAutomatic());
        h.copyIn({QStringLiteral("Liga2009.10")});
        restart(h);
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2009.10"));
    }
};

QTEST_MAIN(TestStartSeason)
#include "tst_startseason.moc"
