// The window that fetches results from the net, against a server on
// 127.0.0.1: the whole path from the menu to the written season file, and
// failures and "Abbrechen" that stay in the window and keep nothing.
#include "common/FixedClock.h"
#include "common/HttpServer.h"
#include "common/ImportFolder.h"
#include "common/SeasonSource.h"
#include "common/Seasons.h"
#include "common/Shots.h"
#include "common/SourceSpelling.h"
#include "import/OpenLigaDb.h"
#include "season/SeasonFileWriter.h"
#include "season/SeasonStore.h"
#include "ui/import/ImportTexts.h"
#include "ui/results/ResultsEntryDialog.h"
#include "support/MainWindowHarness.h"
#include "ui/import/ImportDialog.h"
#include "ui/import/UpdateDialog.h"
#include "ui/import/UpdateSettingsPage.h"
#include "ui/import/UpdateTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/misc/SettingsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace torvio;

namespace {

const QString kSeason = QStringLiteral("Liga2024.25");
const QByteArray kPath = "/getmatchdata/bl1/2024";

QAction* updateActionOf(MainWindow& window)
{
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->menu() && menu->menu()->objectName() == QLatin1String("mnuDatei")) {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == UpdateTexts::menuEntry)
                    return action;
            }
        }
    }
    return nullptr;
}

// The main window on a program folder holding 2024/25 without any result,
// the OpenLigaDB address pointing at the test's server.
struct Harness : MainWindowHarness
{
    HttpServer server;

    explicit Harness(HttpServer::Answer answer, bool atStart = false, bool blank = true)
    {
        copyIn({QStringLiteral("alleteams.dat"), ClubNames::fileName()});
        const Season season = shippedSeason(kSeason);
        saveSeason(DataFolder::inProgramFolder(dir.path()), blank ? blanked(season) : season);
        settings->setText(SettingKey::Saison, kSeason);
        server.serve(kPath, std::move(answer));
        settings->setText(SettingKey::UpdateOpenLigaDb, server.base());
        settings->setText(SettingKey::UpdateAtStart, atStart ? QStringLiteral("1") : QStringLiteral("0"));
        start();
    }

    QAction* updateAction() const { return updateActionOf(*window); }
};

HttpServer::Answer openLigaDb()
{
    return {200, writeOpenLigaDb(sourceOfSeason(shippedSeason(kSeason), sourceSpelling))};
}

} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT
private slots:
    // Ctrl+U, "Holen", the import's report, "Schreiben": the season file is
    // the shipped one and the status line says when and from where.
    void fetchAndWrite()
    {
        const FixedClock today(QDate(2025, 3, 1)); // 2024/25 is running
        Harness h(openLigaDb());
        QAction* action = h.updateAction();
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        QVERIFY(h.window->standLabel()->text().isEmpty());

        bool fetched = false;
        bool written = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* update = qobject_cast<UpdateDialog*>(modal); update && !fetched) {
                fetched = true;
                QCOMPARE(update->seasonBox()->value(), 2024); // the running season
                QCOMPARE(update->sourceBox()->currentText(), QStringLiteral("OpenLigaDB"));
                QTest::mouseClick(update->fetchButton(), Qt::LeftButton);
            } else if (auto* import = qobject_cast<ImportDialog*>(modal); import && !written) {
                written = true;
                saveShot(*import, QStringLiteral("update-report"));
                QTest::mouseClick(import->writeButton(), Qt::LeftButton);
            }
        });
        driver.start(10);
        action->trigger();
        driver.stop();
        QVERIFY(fetched && written);
        QCOMPARE(bytesOf(h.dataPath(kSeason)), bytesOf(QStringLiteral(TORVIO_DATA "/Daten/") + kSeason));
        const QString stand = h.window->standLabel()->text();
        QCOMPARE(stand, QStringLiteral("Stand: 01.03.2025 18:00, OpenLigaDB"));
        QCOMPARE(h.state.season.lastPlayedMatchday(), 34);
        h.shot(QStringLiteral("update-main-window"));
        // A menu opened shows its tips; the stand stays.
        h.window->statusBar()->showMessage(QStringLiteral("Tipp"));
        QVERIFY(h.window->standLabel()->isVisible());

        // The write can be undone: the season is blank again, and the undo
        // itself can be undone.
        h.dialogs.answers.enqueue(true);
        h.window->undoLastChange();
        QVERIFY2(h.dialogs.questions().value(0).contains(QStringLiteral("Liga2024.25, geändert am 01.03.2025")),
                 qPrintable(h.dialogs.questions().join(QLatin1Char('|'))));
        QCOMPARE(bytesOf(h.dataPath(kSeason)),
                 SeasonFileWriter::toBytes(blanked(shippedSeason(kSeason))));
        QCOMPARE(h.state.season.lastPlayedMatchday(), 0);
        h.dialogs.answers.enqueue(true);
        h.window->undoLastChange();
        QCOMPARE(bytesOf(h.dataPath(kSeason)), bytesOf(QStringLiteral(TORVIO_DATA "/Daten/") + kSeason));
        QCOMPARE(h.state.season.lastPlayedMatchday(), 34);
    }

    // A failure or "Abbrechen" in the middle stays in the window with its
    // reason; nothing is accepted and no file changes.
    void failureStaysInWindow_data()
    {
        QTest::addColumn<HttpServer::Answer>("answer");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("expected");
        QTest::newRow("404") << HttpServer::Answer{404, "no"} << false
                             << QStringLiteral("127.0.0.1 antwortet 404: keine Daten für 2024");
        QTest::newRow("truncated JSON") << HttpServer::Answer{200, "[{\"group\":"} << false
                                        << QStringLiteral("kein vollständiges JSON");
        QTest::newRow("server stops sending")
            << HttpServer::Answer{200, openLigaDb().body, {}, true, 1000} << false
            << QStringLiteral("Keine Antwort von 127.0.0.1 (Zeitüberschreitung)");
        QTest::newRow("Abbrechen in the middle")
            << HttpServer::Answer{200, openLigaDb().body, {}, true, 1000} << true
            << QStringLiteral("Übertragung von 127.0.0.1 abgebrochen");
    }
    void failureStaysInWindow()
    {
        QFETCH(HttpServer::Answer, answer);
        QFETCH(bool, cancel);
        QFETCH(QString, expected);
        const FixedClock today(QDate(2025, 3, 1));
        Harness h(answer);
        const auto before = ImportFolder::snapshotOf(h.dataPath());
        UpdateDialog dialog(h.state, *h.settings, h.window.get(), {.idleTimeoutMs = cancel ? 60000 : 300});
        dialog.show();
        QTest::mouseClick(dialog.fetchButton(), Qt::LeftButton);
        QVERIFY(!dialog.fetchButton()->isEnabled());
        if (cancel) {
            QTRY_COMPARE(dialog.progressBar()->format(), QStringLiteral("1000 Bytes empfangen"));
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        }
        QTRY_VERIFY2(dialog.statusLabel()->text().contains(expected),
                     qPrintable(dialog.statusLabel()->text()));
        QVERIFY(dialog.statusLabel()->text().contains(QStringLiteral("Es wurde nichts geschrieben.")));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.fetchButton()->isEnabled());
        saveShot(dialog, QStringLiteral("update-failed-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QCOMPARE(ImportFolder::snapshotOf(h.dataPath()), before);
        // A second "Abbrechen" closes the window.
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    // With "Beim Start nach neuen Ergebnissen sehen", the start fetches in
    // the background and never opens a window of its own, not even over an
    // open results entry: the status line says what is new, and its link
    // opens the report. A window open on the season shows the results after
    // the write. Nothing new renews the time of the last update.
    void lookAtStart_data()
    {
        QTest::addColumn<bool>("somethingNew");
        QTest::newRow("new results: said in the status line") << true;
        QTest::newRow("nothing new: the stand renewed") << false;
    }
    void lookAtStart()
    {
        QFETCH(bool, somethingNew);
        const FixedClock today(QDate(2025, 3, 1));
        Harness h(openLigaDb(), true, somethingNew);
        // The user is typing results when the answer arrives.
        ResultsEntryDialog entry(h.state, h.dialogs, h.window.get());
        entry.show();
        entry.showMatchday(1);
        QTRY_VERIFY(!h.server.lastRequest().isEmpty());
        QTest::qWait(100);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(h.dialogs.shown.isEmpty());
        if (!somethingNew) {
            QTRY_COMPARE(h.window->standLabel()->text(),
                         QStringLiteral("Stand: 01.03.2025 18:00, OpenLigaDB"));
            return;
        }
        QTRY_VERIFY2(h.window->standLabel()->text().contains(
                         QStringLiteral("306 neue Ergebnisse für 2024/25 – anzeigen")),
                     qPrintable(h.window->standLabel()->text()));
        h.shot(QStringLiteral("update-found-at-start"));
        QCOMPARE(entry.grid()->item(0, 2)->text(), QString());

        bool offered = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (auto* import = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
                import && !offered) {
                offered = true;
                QTest::mouseClick(import->writeButton(), Qt::LeftButton);
            }
        });
        driver.start(10);
        QMetaObject::invokeMethod(h.window->standLabel(), "linkActivated", Q_ARG(QString, QStringLiteral("anzeigen")));
        driver.stop();
        QVERIFY(offered);
        QCOMPARE(bytesOf(h.dataPath(kSeason)), bytesOf(QStringLiteral(TORVIO_DATA "/Daten/") + kSeason));
        QCOMPARE(h.state.season.lastPlayedMatchday(), 34);
        QVERIFY(h.window->standLabel()->text().startsWith(QStringLiteral("Stand: ")));
        QVERIFY(!h.window->standLabel()->text().contains(QStringLiteral("anzeigen")));
        // The entry window shows the fetched results, and applying it keeps them.
        const Season shipped = shippedSeason(kSeason);
        QCOMPARE(entry.grid()->item(0, 2)->text(), shipped.result(shipped.homeTeam(1, 1), shipped.awayTeam(1, 1)));
        entry.grid()->item(1, 2)->setText(QStringLiteral("7:7"));
        QVERIFY(entry.apply());
        const auto after = loadSeason(h.state.dataFolder, kSeason);
        QCOMPARE(after->lastPlayedMatchday(), 34);
        QCOMPARE(after->result(shipped.homeTeam(2, 1), shipped.awayTeam(2, 1)), QStringLiteral("7:7"));
        QCOMPARE(after->result(shipped.homeTeam(3, 1), shipped.awayTeam(3, 1)),
                 shipped.result(shipped.homeTeam(3, 1), shipped.awayTeam(3, 1)));
    }

    // On 13.12.2026 Ctrl+U proposes 2026/27 and, beside a complete 2025/26,
    // creates it from the answer for 2026; the check at start finds it too.
    void runningSeasonIsCreated()
    {
        const FixedClock today(QDate(2026, 12, 13));
        const SourceSeason next =
            nextSeasonSource(shippedSeason(QStringLiteral("Liga2025.26")), sourceSpelling, 14);
        MainWindowHarness h;
        h.copyIn({QStringLiteral("alleteams.dat"), ClubNames::fileName(), QStringLiteral("Liga2025.26")});
        HttpServer server;
        server.serve("/getmatchdata/bl1/2026", {200, writeOpenLigaDb(next)});
        h.settings->setText(SettingKey::UpdateOpenLigaDb, server.base());
        h.settings->setText(SettingKey::UpdateAtStart, QStringLiteral("1"));
        h.start();
        QTRY_VERIFY2(h.window->standLabel()->text().contains(QStringLiteral("Neue Saison 2026/27 – anzeigen")),
                     qPrintable(h.window->standLabel()->text()));

        bool fetched = false;
        bool written = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* update = qobject_cast<UpdateDialog*>(modal); update && !fetched) {
                fetched = true;
                QCOMPARE(update->seasonBox()->value(), 2026);
                QTest::mouseClick(update->fetchButton(), Qt::LeftButton);
            } else if (auto* import = qobject_cast<ImportDialog*>(modal); import && !written) {
                written = true;
                QVERIFY(import->report()->toPlainText().startsWith(
                    QStringLiteral("Liga2026.27 wird neu angelegt: 18 Vereine")));
                QTest::mouseClick(import->writeButton(), Qt::LeftButton);
            }
        });
        driver.start(10);
        updateActionOf(*h.window)->trigger();
        driver.stop();
        QVERIFY(fetched && written);
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2026.27"));
        QCOMPARE(h.state.season.lastPlayedMatchday(), 14);

        // Undoing the creation removes the file; the newest season is shown.
        h.dialogs.answers.enqueue(true);
        h.window->undoLastChange();
        QVERIFY(h.dialogs.questions().value(0).contains(QStringLiteral("Liga2026.27, angelegt am 13.12.2026")));
        QVERIFY(!QFile::exists(h.dataPath(QStringLiteral("Liga2026.27"))));
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2025.26"));
    }

    // A club nobody knows is asked about: which club of the register it is
    // (those it resembles first), or, for a season to be created, a new club
    // with a short name the user confirms. A short name the register has
    // asks whether it is that club; a name the register cannot hold is said
    // at once;
    // cancelling writes nothing. A spelling of a known club adds exactly one
    // line to the name table.
    void unknownClubIsAsked_data()
    {
        QTest::addColumn<QString>("club"); // spelled otherwise by the source
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<int>("choice");   // -1 cancels
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("firstItems");
        QTest::addColumn<QString>("shortName"); // empty: nothing is written
        QTest::addColumn<bool>("newClub");
        const QString ksv = QStringLiteral("KSV");
        const QString kiel = QStringLiteral("Holstein Kiel");
        const QString newItem = ImportTexts::newClubItem;
        const QString fcb = QStringLiteral("FC Bayern Muenchen");
        const QStringList bayernItems{QStringLiteral("derselbe Verein wie TSV 1860 München (1860)"),
                                      QStringLiteral("derselbe Verein wie FC Bayern München (FCB)"),
                                      newItem};
        QTest::newRow("new club, a taken short name, then edited")
            << ksv << kiel << 0 << QStringList{QStringLiteral("SVW"), QStringLiteral("kiel")}
            << QStringList{newItem} << QStringLiteral("KIEL") << true;
        QTest::newRow("cancelled") << ksv << kiel << -1 << QStringList() << QStringList{newItem}
                                   << QString() << true;
        QTest::newRow("a name the register cannot hold")
            << ksv << QStringLiteral("Holstein Kięl") << 0 << QStringList()
            << QStringList{newItem} << QString() << true;
        QTest::newRow("the same club as one of the register")
            << QStringLiteral("FCB") << fcb << 1 << QStringList() << bayernItems
            << QStringLiteral("FCB") << false;
        QTest::newRow("a new club given a short name of the register, confirmed as that club")
            << QStringLiteral("FCB") << fcb << 2 << QStringList{QStringLiteral("fcb")}
            << bayernItems << QStringLiteral("FCB") << false;
    }
    void unknownClubIsAsked()
    {
        QFETCH(QString, club);
        QFETCH(QString, spelling);
        QFETCH(int, choice);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, firstItems);
        QFETCH(QString, shortName);
        QFETCH(bool, newClub);
        UiContext ui;
        ImportFolder folder({QStringLiteral("Liga2023.24")});
        if (club == QLatin1String("KSV"))
            folder.forgetClub("KSV");
        ui.state.dataFolder = folder.data;
        const auto before = folder.snapshot();
        ui.dialogs.choices.enqueue(choice);
        // "Is it the same club?" after a short name of the register: no for
        // Werder Bremen, yes for Bayern.
        ui.dialogs.answers.enqueue(club == QLatin1String("FCB"));
        for (const QString& text : typed)
            ui.dialogs.inputs.enqueue(text);

        QString report;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (auto* import = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
                import && report.isEmpty()) {
                report = import->report()->toPlainText();
                saveShot(*import, QStringLiteral("update-new-club"));
                QTest::mouseClick(import->writeButton(), Qt::LeftButton);
            }
        });
        driver.start(10);
        const auto spelled = [&](const QString& shortName) {
            return shortName == club ? spelling : sourceSpelling(shortName);
        };
        const QString written =
            offerImport(nullptr, ui.state, ui.dialogs, sourceOfSeason(shippedSeason(kSeason), spelled));
        driver.stop();

        QVERIFY2(ui.dialogs.shown.value(0).text.startsWith(QStringLiteral("„%1“ steht weder im Vereinsregister").arg(spelling)),
                 qPrintable(ui.dialogs.shown.value(0).text));
        QCOMPARE(ui.dialogs.itemsOffered.value(0).mid(0, firstItems.size()), firstItems);
        if (shortName.isEmpty()) {
            QCOMPARE(written, QString());
            QVERIFY(report.isEmpty());
            QCOMPARE(folder.snapshot(), before);
            if (spelling.contains(QStringLiteral("ę")))
                QVERIFY(ui.dialogs.messages().value(0).contains(
                    QStringLiteral("enthält Zeichen, die das Vereinsregister nicht halten kann: ę")));
            return;
        }
        QVERIFY2(written == kSeason, qPrintable(ui.dialogs.messages().join(QLatin1Char('|'))));
        const auto season = loadSeason(folder.data, kSeason);
        QVERIFY(season);
        QVERIFY(season->teamIndexByShortName(shortName) > 0);
        QCOMPARE(ui.dialogs.questions().size(), typed.isEmpty() ? 0 : 1);
        if (newClub) {
            QVERIFY2(ui.dialogs.questions().value(0).contains(QStringLiteral("Den Kurznamen „SVW“ hat schon SV Werder Bremen")),
                     qPrintable(ui.dialogs.questions().join(QLatin1Char('|'))));
            QCOMPARE(ui.dialogs.inputsOffered.value(0), QStringLiteral("HOLST"));
            QCOMPARE(ui.dialogs.inputsOffered.value(1), QStringLiteral("SVW"));
            QVERIFY2(report.contains(QStringLiteral("Neu im Vereinsregister alleteams.dat: Holstein Kiel (KIEL)")),
                     qPrintable(report));
            QCOMPARE(bytesOf(folder.path(DataFolder::registerFileName())),
                     before.value(DataFolder::registerFileName()) + "\"KIEL\",\"Holstein Kiel\"\r\n");
        } else {
            QVERIFY2(report.contains(QStringLiteral("Neu in der Namenstabelle vereinsnamen.dat: „FC Bayern Muenchen“ = FCB")),
                     qPrintable(report));
            QCOMPARE(bytesOf(folder.path(ClubNames::fileName())),
                     before.value(ClubNames::fileName()) + "\"FCB\",\"FC Bayern Muenchen\"\r\n");
            QCOMPARE(bytesOf(folder.path(DataFolder::registerFileName())),
                     before.value(DataFolder::registerFileName()));
        }
    }

    // The page "Aktualisierung" of the settings shows and stores the
    // addresses and the start check.
    void settingsPage()
    {
        UiContext ui;
        SettingsWindow window(ui.state, *ui.settings, ui.dialogs);
        auto* shown = window.findChild<UpdateSettingsPage*>();
        QVERIFY(shown);
        window.tabs()->setCurrentWidget(shown);
        window.show();
        saveShot(window, QStringLiteral("update-settings"));

        UpdateSettingsPage page(*ui.settings);
        QVERIFY(!page.atStartBox()->isChecked()); // off by default
        QCOMPARE(page.openLigaDbEdit()->placeholderText(), QStringLiteral("https://api.openligadb.de"));
        QSignalSpy changed(&page, &UpdateSettingsPage::changed);
        QTest::keyClicks(page.openFootballEdit(), QStringLiteral("file:///srv/spiegel"));
        QTest::keyClick(page.atStartBox(), Qt::Key_Space);
        QVERIFY(changed.count() > 0);
        page.store(*ui.settings);
        QCOMPARE(ui.settings->text(SettingKey::UpdateOpenFootball), QStringLiteral("file:///srv/spiegel"));
        QCOMPARE(ui.settings->text(SettingKey::UpdateAtStart), QStringLiteral("1"));
        QCOMPARE(sourceBase(*ui.settings, NetSource::OpenFootball), QStringLiteral("file:///srv/spiegel"));
        QCOMPARE(sourceBase(*ui.settings, NetSource::OpenLigaDb), QStringLiteral("https://api.openligadb.de"));
    }

    // The running season by the date: from July on the one starting this
    // year. The check at start looks at it and at the newest season file
    // while that one is not complete.
    void runningSeason()
    {
        QCOMPARE(runningSeasonStartYear(QDate(2026, 12, 13)), 2026);
        QCOMPARE(runningSeasonStartYear(QDate(2027, 6, 30)), 2026);
        QCOMPARE(runningSeasonStartYear(QDate(2027, 7, 1)), 2027);
        ImportFolder folder({QStringLiteral("Liga2024.25")});
        QCOMPARE(seasonsToCheck(folder.data, 2026), QList<int>{2026});
        QVERIFY(saveSeason(folder.data, blanked(shippedSeason(kSeason))));
        QCOMPARE(seasonsToCheck(folder.data, 2026), (QList<int>{2024, 2026}));
        QCOMPARE(seasonsToCheck(folder.data, 2024), QList<int>{2024});
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
