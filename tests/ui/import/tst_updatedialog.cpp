// The window that fetches results from the net, against a server on
// 127.0.0.1: the whole path from the menu to the written season file, and
// failures and "Abbrechen" that stay in the window and keep nothing.
#include "common/HttpServer.h"
#include "common/ImportFolder.h"
#include "common/SeasonSource.h"
#include "common/Seasons.h"
#include "common/Shots.h"
#include "common/SourceSpelling.h"
#include "import/OpenLigaDb.h"
#include "season/SeasonStore.h"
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
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace torvio;

namespace {

const QString kSeason = QStringLiteral("Liga2024.25");
const QByteArray kPath = "/getmatchdata/bl1/2024";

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

    QAction* updateAction() const
    {
        for (QAction* menu : window->menuBar()->actions()) {
            if (menu->menu() && menu->menu()->objectName() == QLatin1String("mnuDatei")) {
                for (QAction* action : menu->menu()->actions()) {
                    if (action->text() == UpdateTexts::menuEntry)
                        return action;
                }
            }
        }
        return nullptr;
    }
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
        Harness h(openLigaDb());
        QAction* action = h.updateAction();
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        QVERIFY(h.window->statusBar()->currentMessage().isEmpty());

        bool fetched = false;
        bool written = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* update = qobject_cast<UpdateDialog*>(modal); update && !fetched) {
                fetched = true;
                QCOMPARE(update->seasonBox()->value(), 2024); // the loaded season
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
        const QString stand = h.window->statusBar()->currentMessage();
        QVERIFY2(stand.startsWith(QStringLiteral("Stand: ")) &&
                     stand.endsWith(QStringLiteral(", OpenLigaDB")),
                 qPrintable(stand));
        QCOMPARE(h.state.season.lastPlayedMatchday(), 34);
        h.shot(QStringLiteral("update-main-window"));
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
    // the background and offers the report only when something is new.
    void lookAtStart_data()
    {
        QTest::addColumn<bool>("somethingNew");
        QTest::newRow("new results: the report") << true;
        QTest::newRow("nothing new: silence") << false;
    }
    void lookAtStart()
    {
        QFETCH(bool, somethingNew);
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
        Harness h(openLigaDb(), true, somethingNew);
        if (somethingNew) {
            QTRY_VERIFY(offered);
            QTRY_COMPARE(h.state.season.lastPlayedMatchday(), 34);
            QVERIFY(h.window->statusBar()->currentMessage().startsWith(QStringLiteral("Stand: ")));
        } else {
            QTRY_VERIFY(!h.server.lastRequest().isEmpty());
            QTest::qWait(200);
            QVERIFY(!offered);
            QVERIFY(h.dialogs.messages().isEmpty());
        }
        QCOMPARE(bytesOf(h.dataPath(kSeason)), bytesOf(QStringLiteral(TORVIO_DATA "/Daten/") + kSeason));
    }

    // A new season with a club the register does not know asks for its
    // short name, offering one; a taken name is refused and asked again;
    // the report names the addition and "Schreiben" writes register and
    // season. Cancelling the question writes nothing; a name the register
    // cannot hold is said at once; the question names register clubs that
    // the new one resembles.
    void newClubIsConfirmed_data()
    {
        QTest::addColumn<QString>("club"); // spelled otherwise by the source
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("firstShown");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("shortName"); // empty: nothing is written
        const QString ksv = QStringLiteral("KSV");
        const QString kiel = QStringLiteral("Holstein Kiel");
        const QString asked = QStringLiteral("„Holstein Kiel“ steht noch nicht im Vereinsregister");
        QTest::newRow("taken, then edited")
            << ksv << kiel << QStringList{QStringLiteral("SVW"), QStringLiteral("kiel")} << asked
            << QStringLiteral("HOLST") << QStringLiteral("KIEL");
        QTest::newRow("cancelled") << ksv << kiel << QStringList{QString()} << asked
                                   << QStringLiteral("HOLST") << QString();
        QTest::newRow("a name the register cannot hold")
            << ksv << QStringLiteral("Holstein Kięl") << QStringList()
            << QStringLiteral("„Holstein Kięl“ enthält Zeichen, die das Vereinsregister nicht halten kann: ę")
            << QString() << QString();
        QTest::newRow("a club of the register spelled otherwise")
            << QStringLiteral("FCB") << QStringLiteral("FC Bayern Muenchen") << QStringList{QString()}
            << QStringLiteral("Im Vereinsregister steht schon: TSV 1860 München (1860), FC Bayern München (FCB).")
            << QStringLiteral("BAYER") << QString();
    }
    void newClubIsConfirmed()
    {
        QFETCH(QString, club);
        QFETCH(QString, spelling);
        QFETCH(QStringList, typed);
        QFETCH(QString, firstShown);
        QFETCH(QString, offered);
        QFETCH(QString, shortName);
        UiContext ui;
        ImportFolder folder({QStringLiteral("Liga2023.24")});
        if (club == QLatin1String("KSV"))
            folder.forgetClub("KSV");
        ui.state.dataFolder = folder.data;
        const auto before = folder.snapshot();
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

        QVERIFY2(ui.dialogs.shown.value(0).text.contains(firstShown),
                 qPrintable(ui.dialogs.shown.value(0).text));
        QCOMPARE(ui.dialogs.inputsOffered.value(0), offered);
        if (shortName.isEmpty()) {
            QCOMPARE(written, QString());
            QVERIFY(report.isEmpty());
            QCOMPARE(folder.snapshot(), before);
            return;
        }
        QVERIFY2(ui.dialogs.messages().value(0).contains(QStringLiteral("Den Kurznamen „SVW“ hat schon SV Werder Bremen")),
                 qPrintable(ui.dialogs.messages().join(QLatin1Char('|'))));
        QCOMPARE(ui.dialogs.inputsOffered.value(1), QStringLiteral("SVW"));
        QVERIFY2(report.contains(QStringLiteral("Neu im Vereinsregister alleteams.dat: Holstein Kiel (KIEL)")),
                 qPrintable(report));
        QCOMPARE(written, kSeason);
        QCOMPARE(bytesOf(folder.path(DataFolder::registerFileName())),
                 before.value(DataFolder::registerFileName()) + "\"KIEL\",\"Holstein Kiel\"\r\n");
        const auto season = loadSeason(folder.data, kSeason);
        QVERIFY(season);
        QVERIFY(season->teamIndexByShortName(QStringLiteral("KIEL")) > 0);
        QCOMPARE(season->team(season->teamIndexByShortName(QStringLiteral("KIEL"))).longName,
                 QStringLiteral("Holstein Kiel"));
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

    // Without a loaded season, the running season by the date: from July on
    // the one starting this year.
    void defaultSeason()
    {
        AppState empty;
        QCOMPARE(UpdateDialog::defaultStartYear(empty, QDate(2026, 12, 13)), 2026);
        QCOMPARE(UpdateDialog::defaultStartYear(empty, QDate(2027, 3, 1)), 2026);
        QCOMPARE(UpdateDialog::defaultStartYear(empty, QDate(2027, 7, 1)), 2027);
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
