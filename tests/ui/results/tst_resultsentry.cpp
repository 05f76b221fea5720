/*
 * Tests results entry on the 4-club fixture through the shared Harness. The result text check and
 * the choice of opening matchday are tested as plain functions. Then come typing, keys, the input
 * help and the matchday arrows in the dialog, and apply, checked against the season file read
 * back. The last test follows the main window's button through the modal dialog to the recomputed
 * overall table.
 */
#include "ResultsEntryHarness.h"

#include "common/Seasons.h"
#include "common/Shots.h"
#include "season/EntryRules.h"
#include "season/Settings.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverallTablePage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace torvio;

class TestResultsEntry : public QObject
{
    Q_OBJECT
private slots:
    // An empty text passes, so a cleared result is valid. A leading zero and two-digit goals pass.
    // A missing side, a missing colon, a dash, a letter, a second colon and three-digit goals
    // fail.
    void resultCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        for (const char* ok : {"", "2:1", "10:0", "03:1"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        for (const char* bad : {"21", ":12", "1:", "2:", "7", "1-2", "a:1", "12:", "1:2:3", "100:0"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << false;
    }
    void resultCheck()
    {
        QFETCH(QString, text);
        // QTEST compares the check's return value with the passes column of the current row.
        QTEST(checkResultText(text), "passes");
    }

    // The opening matchday is the one after the last complete matchday, capped at the sixth and
    // last. So a gap at 4 with 5 complete still opens on 6, and no results open on 1.
    void openingMatchday_data()
    {
        QTest::addColumn<QList<int>>("complete"); // matchdays with every result
        QTest::addColumn<int>("opening");
        QTest::newRow("no results") << QList<int>{} << 1;
        QTest::newRow("all results") << QList<int>{1, 2, 3, 4, 5, 6} << 6;
        QTest::newRow("a gap before a complete matchday") << QList<int>{1, 2, 3, 5} << 6;
        QTest::newRow("up to 2") << QList<int>{1, 2} << 3;
    }
    // Every game of all 6 matchdays is set, 1:0 on listed matchdays and empty elsewhere, so the
    // fixture's own results cannot affect the outcome.
    void openingMatchday()
    {
        QFETCH(QList<int>, complete);
        Season s = fixtureSeason(QStringLiteral("Liga1968.69"));
        for (int m = 1; m <= 6; ++m)
            for (int g = 1; g <= 2; ++g)
                s.setResult(s.homeTeam(g, m), s.awayTeam(g, m),
                            complete.contains(m) ? QStringLiteral("1:0") : QString());
        QTEST(torvio::openingMatchday(s), "opening");
    }

    void opensOnTheNextMatchday()
    {
        Harness h;
        // Matchdays 1 to 3 of the fixture are complete, so the dialog opens on 4.
        QCOMPARE(h.window->shownMatchday(), 4);
        QCOMPARE(h.window->heading()->text(), QStringLiteral("  4. Spieltag am 31.08.1968  "));
        QCOMPARE(h.grid()->item(0, 0)->text(), QStringLiteral("Beta Stadt")); // mirrored: 2-1
        QVERIFY(h.grid()->item(0, 1)->font().bold());                       // the favourite
        QCOMPARE(h.cell(0), QStringLiteral("1:1"));
        QCOMPARE(h.grid()->currentColumn(), 2);
        // Yellow marks the current result cell.
        QCOMPARE(h.grid()->item(0, 2)->background().color(), QColor(255, 255, 0));
        // The input help offers 24 ready-made results.
        QCOMPARE(h.window->inputHelp()->count(), 24);
        // Nothing has been typed yet, so apply is disabled.
        QVERIFY(!h.window->applyButton()->isEnabled());
        saveShot(*h.window, QStringLiteral("results-entry"));
    }

    // A wrongly formatted result is rejected only on Enter. Until then it stays in the cell and
    // enables apply. Enter reports it, empties the cell and keeps the row. A valid result on the
    // last row wraps to row 0, and the left cell turns white again. A character other than a digit
    // or colon is refused at once with a stop icon.
    void typingAndTheCheck()
    {
        Harness h;
        h.key(Qt::Key_Down);
        QCOMPARE(h.grid()->currentRow(), 1);
        h.type(QStringLiteral("21"));
        QCOMPARE(h.cell(1), QStringLiteral("21"));
        QVERIFY(h.window->applyButton()->isEnabled());
        h.key(Qt::Key_Return);
        QCOMPARE(h.dialogs.messages(), QStringList{QStringLiteral("Falsches Ergebnis-Format: 21 ! Bitte prüfen ! ")});
        QCOMPARE(h.cell(1), QString());
        QCOMPARE(h.grid()->currentRow(), 1);
        h.type(QStringLiteral("3:2"));
        h.key(Qt::Key_Return); // from the last row to the first
        QCOMPARE(h.grid()->currentRow(), 0);
        QCOMPARE(h.grid()->item(1, 2)->background().color(), QColor(255, 255, 255));
        h.type(QStringLiteral("x"));
        QCOMPARE(h.dialogs.messages().last(), QStringLiteral(" Unerlaubte Eingabe: '0123456789:'  !"));
        QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        QCOMPARE(h.cell(0), QStringLiteral("1:1"));
        // a click on another column keeps the cursor in the result column
        h.grid()->setCurrentCell(1, 0);
        // Setting column 0 is redirected, so keys typed afterwards still reach the result column.
        QCOMPARE(h.grid()->currentColumn(), 2);
    }

    // Backspace on an empty cell is no edit and leaves apply disabled. On 1:1 it removes the last
    // character, leaving 1:, and counts as a change.
    void backspaceOnAnEmptyCellStaysClean()
    {
        Harness h;
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Backspace);
        QVERIFY(!h.window->applyButton()->isEnabled());
        h.key(Qt::Key_Up);
        h.key(Qt::Key_Backspace);
        QCOMPARE(h.cell(0), QStringLiteral("1:"));
        QVERIFY(h.window->applyButton()->isEnabled());
    }

    // Row 1 of matchday 4 is the mirror game with club 4 at home. Apply writes only that pair's
    // cell, and the whole season read back must equal the one in memory.
    void applyingWritesTheOtherCellOfThePair()
    {
        Harness h;
        h.key(Qt::Key_Down);
        h.type(QStringLiteral("3:2"));
        h.key(Qt::Key_Return);
        // apply returns true once the file is written, and the window then counts as unchanged.
        QVERIFY(h.window->apply());
        QVERIFY(!h.window->applyButton()->isEnabled());
        const Season disk = h.onDisk();
        QCOMPARE(disk.result(4, 3), QStringLiteral("3:2")); // second half: 4 at home against 3
        QCOMPARE(disk.result(3, 4), QStringLiteral("0:0")); // the first-half game is untouched
        QCOMPARE(disk, h.state.season);
    }

    // Delete empties the current cell, and apply writes that as no result for 2 against 1.
    void deleteThenApply()
    {
        Harness h;
        h.key(Qt::Key_Delete);
        QCOMPARE(h.cell(0), QString());
        QVERIFY(h.window->apply());
        QCOMPARE(h.onDisk().result(2, 1), QString());
    }

    void inputHelpPicksAndMovesOn()
    {
        Harness h;
        QListWidget* help = h.window->inputHelp();
        QListWidgetItem* item = help->item(11);
        QCOMPARE(item->text(), QStringLiteral("2:1"));
        // The click goes to the viewport at the item's visual centre, as a user's click would. It
        // fills the current cell and moves to the next row, as Enter does.
        QTest::mouseClick(help->viewport(), Qt::LeftButton, {}, help->visualItemRect(item).center());
        QCOMPARE(h.cell(0), QStringLiteral("2:1"));
        QCOMPARE(h.grid()->currentRow(), 1);
        QVERIFY(h.window->applyButton()->isEnabled());
    }

    // A click on the arrows steps the matchday and gives the keyboard back to
    // the result column: typed results never land in the matchday number.
    void theArrowsGiveTheFocusBack()
    {
        Harness h;
        QSpinBox* spin = h.window->upDown();
        // The click lands on the centre of the up arrow as the widget's style lays it out.
        QTest::mouseClick(spin, Qt::LeftButton, {}, arrow(spin, QStyle::SC_SpinBoxUp));
        QCOMPARE(h.window->shownMatchday(), 5);
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, h.grid());
        QTest::keyClicks(focus, QStringLiteral("2:1"));
        QTest::keyClick(focus, Qt::Key_Return);
        // The typed 2:1 and Enter went to the grid, so the box still shows 5 and no dialog was
        // raised.
        QCOMPARE(h.window->shownMatchday(), 5);
        QCOMPARE(spin->value(), 5);
        QCOMPARE(h.cell(0), QStringLiteral("2:1"));
        QVERIFY(h.dialogs.shown.isEmpty());
    }

    // Runs the real main window on a copy of the fixture. The Saison setting names that copy, so
    // startUp loads it from the program folder.
    void mainWindowShowsTheNewTableAfterClosing()
    {
        UiContext c;
        QDir().mkpath(c.dir.filePath(QStringLiteral("Daten")));
        QFile::copy(kFixture, c.dir.filePath(QStringLiteral("Daten/Liga1968.69")));
        c.settings->setText(SettingKey::Saison, QStringLiteral("Liga1968.69"));
        AppState& state = c.state;
        state.dataFolder = DataFolder::inProgramFolder(c.dir.path());
        MainWindow main(state, *c.settings, c.dialogs);
        main.startUp();
        main.show();
        // The checks stay outside the timer: a failing check inside it would
        // return before the modal window closes, and the run would hang.
        bool drove = false;
        // The button below opens the dialog modally and blocks. A zero timer therefore fires
        // inside that modal loop. Any other modal window is closed so the loop can end.
        QTimer::singleShot(0, [&drove] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* entry = qobject_cast<ResultsEntryDialog*>(modal);
            if (!entry) {
                if (modal)
                    modal->close();
                return;
            }
            // Row 1 gets 0:5 and is applied. The dialog is then rejected while clean, so no
            // question is asked on closing.
            QTest::keyClick(entry->grid(), Qt::Key_Down);
            QTest::keyClicks(entry->grid(), QStringLiteral("0:5"));
            QTest::keyClick(entry->grid(), Qt::Key_Return);
            QTest::mouseClick(entry->applyButton(), Qt::LeftButton);
            drove = true;
            entry->reject();
        });
        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("cmdErgInput")), Qt::LeftButton);
        QVERIFY2(drove, "results entry did not open as the modal window");
        // The applied result is in the shared season, and the matchday the dialog showed is handed
        // back to the state.
        QCOMPARE(state.season.result(4, 3), QStringLiteral("0:5"));
        QCOMPARE(state.shownMatchday, 4);
        // Gamma won 5:0 away at Delta: 3 points from 1:3 with its deduction of 2
        QTreeWidget* table = main.overallPage()->view();
        bool found = false;
        // The club is found by its name in column 2 rather than by position. Column 10 holds its
        // points.
        for (int r = 0; r < table->topLevelItemCount(); ++r)
            if (table->topLevelItem(r)->text(2) == QStringLiteral("Gamma Köln")) {
                QCOMPARE(table->topLevelItem(r)->text(10), QStringLiteral("3:3"));
                found = true;
            }
        QVERIFY(found);
    }
};

QTEST_MAIN(TestResultsEntry)
#include "tst_resultsentry.moc"
