/*
 * Checks that F1 reaches the right help topic from each window and dialog of the program. Most
 * tests put a RecordingHost under an owner widget, open the window with that owner, press F1 and
 * compare the recorded topics. HelpKeyScope and installHelpKey set the topic from outside a
 * window. The last two tests drive the real MainWindow, whose help viewer and dialogs run modal
 * loops, so their checks sit in zero-delay timers queued before the call that opens them.
 */
#include "common/Seasons.h"
#include "common/UiContext.h"
#include "ui/common/HelpKey.h"
#include "ui/editor/SeasonEditor.h"
#include "ui/main/MainWindow.h"
#include "ui/misc/HelpViewer.h"
#include "ui/misc/InfoWindow.h"
#include "charts/AllTimeChartButton.h"
#include "charts/ChartPanel.h"
#include "ui/misc/SettingsWindow.h"
#include "ui/results/FixtureListWindow.h"
#include "ui/results/ResultsEntryDialog.h"
#include "ui/results/ResultsWindow.h"
#include "ui/stats/AllTimeWindow.h"
#include "ui/stats/SeasonStatsWindow.h"
#include "ui/tipp/TipRoundWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using namespace torvio;

namespace {

// Records the topics asked for instead of showing the help.
class RecordingHost : public HelpHost
{
public:
    using HelpHost::HelpHost;
    // Each F1 appends its topic, so tests can check both repeats and order.
    QStringList topics;
    void showHelp(QWidget*, const QString& topic) override { topics << topic; }
};

using WindowFactory = std::function<QDialog*(UiContext&, QWidget* owner)>;

// A program folder with a season and the shipped help file.
void prepareProgramFolder(UiContext& c)
{
    // Creates Daten in the temporary folder, copies one fixture season and the help file
    // Torvio.rtf there, and names that season under Saison so that a started main window has a
    // season to open.
    QDir().mkpath(c.dir.filePath(QStringLiteral("Daten")));
    QFile::copy(QStringLiteral(TORVIO_FIXTURES "/Daten/Liga1968.69"),
                c.dir.filePath(QStringLiteral("Daten/Liga1968.69")));
    QFile::copy(QStringLiteral(TORVIO_DATA "/Torvio.rtf"),
                c.dir.filePath(QStringLiteral("Torvio.rtf")));
    c.settings->setText(SettingKey::Saison, QStringLiteral("Liga1968.69"));
    c.state.programFolder = c.dir.path();
    // The data folder lies inside the program folder, which is where Daten/Liga1968.69 was copied.
    c.state.dataFolder = DataFolder::inProgramFolder(c.dir.path());
}

} // namespace

// QTest data columns need their type known to Qt's meta-type system; this declaration provides it
// for the std::function.
Q_DECLARE_METATYPE(WindowFactory)

class TestHelpKey : public QObject
{
    Q_OBJECT
private slots:
    // F1 anywhere in a window asks its owner's help host for the window's topic.
    void f1OpensTheTopicOfTheWindow_data()
    {
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<QString>("topic");
        // Each row builds one window on the given owner; the factory runs inside the test, after
        // the folder and season are set up.
        QTest::newRow("season editor") << WindowFactory([](UiContext& c,
                                                           QWidget* owner) -> QDialog* {
            return new SeasonEditor(c.state, *c.settings, c.dialogs, SeasonEditor::Teams, owner);
        }) << HelpTopic::editSeason;
        QTest::newRow("results entry")
            << WindowFactory([](UiContext& c, QWidget* owner) -> QDialog* {
                   return new ResultsEntryDialog(c.state, c.dialogs, owner);
               })
            << HelpTopic::resultsEntry;
        QTest::newRow("results output")
            << WindowFactory([](UiContext& c, QWidget* owner) -> QDialog* {
                   return new ResultsWindow(c.state, *c.settings, c.dialogs,
                                            ResultsWindow::CrossTable, owner);
               })
            << HelpTopic::resultsOutput;
        // The fixture list shares the results-output topic.
        QTest::newRow("fixture list")
            << WindowFactory([](UiContext& c, QWidget* owner) -> QDialog* {
                   return new FixtureListWindow(c.state, *c.settings, c.dialogs, owner);
               })
            << HelpTopic::resultsOutput;
        QTest::newRow("season statistics")
            << WindowFactory([](UiContext& c, QWidget* owner) -> QDialog* {
                   return new SeasonStatsWindow(c.state, *c.settings, c.dialogs, owner);
               })
            << HelpTopic::seasonStatistics;
        QTest::newRow("all-time statistics")
            << WindowFactory([](UiContext& c, QWidget* owner) -> QDialog* {
                   return new AllTimeWindow(c.state, *c.settings, c.dialogs, owner);
               })
            << HelpTopic::allTimeStatistics;
        QTest::newRow("settings") << WindowFactory([](UiContext& c, QWidget* owner) -> QDialog* {
            return new SettingsWindow(c.state, *c.settings, c.dialogs, owner);
        }) << HelpTopic::settings;
        QTest::newRow("Tipprunde") << WindowFactory([](UiContext& c, QWidget* owner) -> QDialog* {
            return new TipRoundWindow(c.state, *c.settings, c.dialogs, TipRound(), owner);
        }) << HelpTopic::tipRound;
    }
    void f1OpensTheTopicOfTheWindow()
    {
        QFETCH(WindowFactory, make);
        QFETCH(QString, topic);
        UiContext c;
        prepareProgramFolder(c);
        // A fixture season is loaded and shown at its last played matchday, so every window is
        // built over real data.
        c.state.season = fixtureSeason(QStringLiteral("Liga1968.69"));
        c.state.shownMatchday = c.state.season.lastPlayedMatchday();
        QWidget owner;
        // The host is a child of owner, which deletes it; the windows below are opened with owner
        // as their parent.
        auto* host = new RecordingHost(&owner);
        owner.show();
        // Declared after owner, so the window is deleted first and leaves owner's children. In the
        // other order owner would delete the dialog, and the unique_ptr would then delete it a
        // second time.
        std::unique_ptr<QDialog> window(make(c, &owner));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // from the window itself and from the control that has the focus
        QTest::keyClick(window.get(), Qt::Key_F1);
        QWidget* focus = QApplication::focusWidget();
        // The focused control must lie inside the window; otherwise the second press would test
        // some other widget.
        QVERIFY(focus && window->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_F1);
        // Two presses give two identical entries: one from the window, one from its focused
        // control.
        QCOMPARE(host->topics, (QStringList{topic, topic}));
        // Only the season editor may have shown messages while opening.
        QVERIFY(c.dialogs.shown.isEmpty() || topic == HelpTopic::editSeason);
    }

    // F1 in the info window and in the chart window of the all-time
    // statistics: the sections that tell of them.
    void f1InTheSmallerWindows()
    {
        UiContext c;
        prepareProgramFolder(c);
        QWidget owner;
        auto* host = new RecordingHost(&owner);
        owner.show();
        InfoWindow info(c.state, *c.settings, &owner);
        info.show();
        info.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&info));
        QTest::keyClick(&info, Qt::Key_F1);
        // The info window asks for the settings topic.
        QCOMPARE(host->topics, QStringList{HelpTopic::settings});
        info.close();

        // The all-time window reads the shipped seasons rather than the single fixture season.
        c.state.dataFolder = DataFolder(QStringLiteral(TORVIO_DATA "/Daten"));
        AllTimeWindow allTime(c.state, *c.settings, c.dialogs, &owner);
        // A fixed today keeps the statistics the same on every run.
        allTime.setToday(QDate(2026, 3, 1));
        allTime.show();
        allTime.chooseKind(34); // the goal averages, with their chart
        ChartPanel* chart = allTime.chartButton()->open();
        QVERIFY(chart);
        chart->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart->window()));
        QTest::keyClick(chart->view(), Qt::Key_F1);
        // The chart opens in its own window; F1 on its view appends the all-time topic after the
        // earlier settings entry.
        QCOMPARE(host->topics, (QStringList{HelpTopic::settings, HelpTopic::allTimeStatistics}));
    }

    void withoutAHostF1DoesNothing()
    {
        QWidget alone;
        installHelpKey(alone, HelpTopic::general);
        // The widget has a help key but no HelpHost to reach, so requestHelp reports false.
        QVERIFY(!requestHelp(alone, HelpTopic::general));
    }

    // While the main window's file dialog is open (modal, as it is shown),
    // F1 there shows the topic of loading a season, from the dialog and from
    // its name box; afterwards F1 is the window's own again.
    void scopedTopicReachesOtherWindows()
    {
        QWidget owner;
        auto* host = new RecordingHost(&owner);
        installHelpKey(owner, HelpTopic::general);
        owner.show();
        {
            // The scope holds only inside these braces. The modal dialog made in it has no help
            // key of its own and still gets the load-season topic.
            const HelpKeyScope scope(owner, HelpTopic::loadSeason);
            QDialog fileDialog(&owner);
            auto* name = new QLineEdit(&fileDialog);
            fileDialog.setWindowModality(Qt::ApplicationModal);
            fileDialog.show();
            fileDialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fileDialog));
            // The dialog must be the active modal widget, as a file dialog shown by exec() would
            // be.
            QCOMPARE(QApplication::activeModalWidget(), &fileDialog);
            name->setFocus();
            QTest::keyClick(&fileDialog, Qt::Key_F1);
            QTest::keyClick(name, Qt::Key_F1);
            QCOMPARE(host->topics, (QStringList{HelpTopic::loadSeason, HelpTopic::loadSeason}));
        }
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        // With the scope gone, F1 on owner gives installHelpKey's general topic again, as the
        // third entry.
        QTest::keyClick(&owner, Qt::Key_F1);
        QCOMPARE(host->topics, (QStringList{HelpTopic::loadSeason, HelpTopic::loadSeason, HelpTopic::general}));
    }

    // The main window: F1 opens the viewer on the general topic, the menu
    // entry "Hilfe" the whole file.
    void mainWindowOpensTheViewer_data()
    {
        // menu chooses between the menu entry Hilfe and F1 on the tabs; title is the heading the
        // viewer must show.
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QString>("title");
        QTest::newRow("F1") << false << HelpTopic::general;
        QTest::newRow("menu entry Hilfe") << true << HelpTopic::whole;
    }
    void mainWindowOpensTheViewer()
    {
        QFETCH(bool, menu);
        QFETCH(QString, title);
        UiContext c;
        prepareProgramFolder(c);
        MainWindow main(c.state, *c.settings, c.dialogs);
        // startUp runs as at program start, over the folder prepared above.
        main.startUp();
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QString shownTitle;
        QString shownText;
        QSize shownSize;
        // The viewer runs modal, so the trigger or key press below does not return while it is
        // open. This zero-delay timer fires inside the viewer's own loop, reads the title, text
        // and size, then closes the viewer with Escape so the call can return.
        QTimer::singleShot(0, [&] {
            auto* viewer = qobject_cast<HelpViewer*>(QApplication::activeModalWidget());
            QVERIFY(viewer);
            shownTitle = viewer->titleLabel()->text();
            shownText = viewer->textBox()->toPlainText();
            shownSize = viewer->size();
            QTest::keyClick(viewer, Qt::Key_Escape);
        });
        if (menu) {
            QAction* entry = nullptr;
            // Finds the top-level menu Hilfe by its text with '&' removed; when several match, the
            // last one wins.
            for (QAction* a : main.menuBar()->actions())
                if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Hilfe"))
                    entry = a;
            QVERIFY(entry && entry->isEnabled());
            entry->trigger();
        } else {
            QTest::keyClick(main.tabs(), Qt::Key_F1);
        }
        QCOMPARE(shownTitle, title);
        QVERIFY(c.dialogs.shown.isEmpty());
        if (menu) {
            // The whole file opens at 533 by 533 pixels.
            QCOMPARE(shownSize, QSize(533, 533));
            // every section, without the markers that find them
            QVERIFY(shownText.contains(QStringLiteral("\nKonfigurieren\n")));
            QVERIFY(!shownText.contains(QStringLiteral("07 Konfigurieren_")));
            QVERIFY(!shownText.contains(QChar(0x00b0)));
        } else {
            // F1 shows only the general section: it begins at that section's heading and the
            // load-season marker after it is cut away.
            QVERIFY(shownText.startsWith(QStringLiteral("Allgemeines")));
            QVERIFY(!shownText.contains(QStringLiteral("02 Saisondatei laden_")));
        }
    }

    // F1 in a window opened from the main window reaches the main window's
    // help service: the viewer opens over the window on its topic.
    void secondaryWindowReachesTheMainWindowsViewer()
    {
        UiContext c;
        prepareProgramFolder(c);
        MainWindow main(c.state, *c.settings, c.dialogs);
        main.startUp();
        main.show();
        QString shownTitle;
        QString viewerOwner;
        // Two nested timers. The outer one fires in the results entry's modal loop, activates the
        // entry and presses F1. The inner one, queued before that press, fires in the viewer's own
        // loop, records the viewer and rejects it. The entry is then rejected, and
        // openResultsEntry returns.
        QTimer::singleShot(0, [&] {
            QWidget* entry = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<ResultsEntryDialog*>(entry));
            entry->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(entry));
            QTimer::singleShot(0, [&] {
                auto* viewer = qobject_cast<HelpViewer*>(QApplication::activeModalWidget());
                QVERIFY(viewer);
                shownTitle = viewer->titleLabel()->text();
                // The viewer's parent is the entry dialog, identified by its object name, not the
                // main window.
                viewerOwner = viewer->parentWidget()->objectName();
                viewer->reject();
            });
            QTest::keyClick(entry, Qt::Key_F1);
            qobject_cast<QDialog*>(entry)->reject();
        });
        main.openResultsEntry();
        QCOMPARE(shownTitle, HelpTopic::resultsEntry);
        QCOMPARE(viewerOwner, QStringLiteral("frmErgInput"));
    }
};

QTEST_MAIN(TestHelpKey)
#include "tst_helpkey.moc"
