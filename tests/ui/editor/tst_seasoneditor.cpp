/*
 * Tests of the season editor, each driven through an EditorHarness that opens the editor on the
 * loaded season 2009.10 and plays dialogs from queues. Answers and input texts are queued in
 * h.dialogs before the click that asks for them. Everything that would have been shown is recorded
 * in dialogs.shown, so tests clear it just before the step under test and then compare messages()
 * or questions(). Checks then read the widgets, the harness's state.season, the settings and the
 * files written back. Two helpers click a grid cell and pick a day in the calendar popup with real
 * mouse events.
 */
#include "common/Shots.h"
#include "EditorHarness.h"
#include "season/EntryRules.h"
#include "season/Settings.h"

#include "ui/editor/EditorTexts.h"
#include "ui/editor/NotesTab.h"
#include "ui/editor/PairingTab.h"
#include "ui/editor/TeamsTab.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

using namespace torvio;

namespace {

// Clicks the centre of the cell's rectangle on the viewport, so the grid gets a real mouse click
// rather than a programmatic current-cell change. The cell must hold an item.
void clickCell(QTableWidget* grid, int row, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, column)).center());
}

// Opens the calendar with its button and clicks the day.
void pickDateWithCalendar(EditorHarness& h, const QDate& date)
{
    // QVERIFY inside this void helper only returns from the helper, so after a failure the calling
    // test still runs its next line.
    h.click(h.child<QToolButton>("cmdKalender"));
    QCalendarWidget* calendar = h.editor->pairingTab()->calendar();
    QVERIFY(calendar->isVisible());
    // The month page is set before the date so that the day grid shows the target month. The
    // selected day then becomes the inner view's current index, whose centre is clicked as a user
    // would.
    calendar->setCurrentPage(date.year(), date.month());
    calendar->setSelectedDate(date);
    // The day grid is the calendar's internal QTableView, found by type.
    auto* view = calendar->findChild<QTableView*>();
    QVERIFY(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->currentIndex()).center());
}

} // namespace


// QTest runs each private slot as a test; a slot ending in _data supplies the rows its namesake
// fetches.
class TestSeasonEditor : public QObject
{
    Q_OBJECT
private slots:
    // The default harness opens in Edit mode, with no changes, on the 18-team season whose first
    // team carries the marker M.
    void opensOnTheLoadedSeason()
    {
        EditorHarness h;
        QCOMPARE(h.editor->mode(), SeasonEditor::Mode::Edit);
        QCOMPARE(h.editor->seasonLabel()->text(), QStringLiteral("2009.10"));
        QCOMPARE(h.editor->startYearField()->text(), QStringLiteral("2009"));
        QVERIFY(h.editor->startYearField()->isReadOnly());
        QCOMPARE(h.editor->teamsTab()->seasonList()->topLevelItemCount(), 18);
        QCOMPARE(h.editor->teamsTab()->seasonList()->topLevelItem(0)->text(0), QStringLiteral(" 1"));
        QCOMPARE(h.editor->teamsTab()->seasonList()->topLevelItem(0)->text(4), QStringLiteral("M"));
        QVERIFY(!h.editor->applyButton()->isEnabled());
        // a season without notes is nothing to report
        QVERIFY(h.dialogs.shown.isEmpty());
        saveShot(*h.editor, QStringLiteral("editor-teams"));
    }

    // Notes that are there and cannot be read are said, once the editor
    // stands on the screen, centred over it; the notes page stays empty.
    void unreadableNotesAreSaid()
    {
        // The notes file is written into the harness's own data folder, then every permission is
        // removed.
        EditorHarness probe;
        QFile notes(probe.data(QStringLiteral("Info2009.10")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("{\\rtf1 Notiz}");
        notes.close();
        notes.setPermissions(QFileDevice::Permissions());
        // A user who can still open it, such as an administrator, cannot produce the unreadable
        // case, so the test is skipped rather than passed.
        if (notes.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
        // Clearing first leaves only the messages caused by opening on the notes tab.
        probe.dialogs.shown.clear();
        probe.open(SeasonEditor::Notes);
        QCOMPARE(probe.dialogs.messages().size(), 1);
        QVERIFY(probe.dialogs.messages().first().contains(QStringLiteral("Info2009.10")));
        // `over` records which window the message was centred over; it must be the editor itself.
        QCOMPARE(probe.dialogs.shown.first().over, probe.editor.get());
        QVERIFY(probe.editor->notesTab()->text()->toPlainText().isEmpty());
    }

    // "Als aktuelle Saison bestimmen" says in the status line what it did.
    void declaringTheSeasonIsConfirmed()
    {
        EditorHarness h;
        // Nothing is in the status line before the click, so the message compared below comes from
        // the declaration.
        QVERIFY(h.editor->statusLine()->currentMessage().isEmpty());
        QTest::mouseClick(h.editor->declareButton(), Qt::LeftButton);
        // The declared season is stored as the file name "Liga2009.10" under SettingKey::Saison,
        // while the status text uses the bare "2009.10".
        QCOMPARE(h.settings->text(SettingKey::Saison), QStringLiteral("Liga2009.10"));
        QCOMPARE(h.editor->statusLine()->currentMessage(), EditorTexts::declared(QStringLiteral("2009.10")));
        QVERIFY(h.dialogs.shown.isEmpty());
        saveShot(*h.editor, QStringLiteral("editor-declared"));
    }

    // A whole new season, from the start year through clubs and pairings to the file on disk and
    // back to the old season.
    void newSeasonFromStartYearToSavedFile()
    {
        EditorHarness h;
        h.newSeason(QStringLiteral("2010"));
        QCOMPARE(h.editor->mode(), SeasonEditor::Mode::New);
        QVERIFY(h.dialogs.shown.isEmpty());
        QVERIFY(h.editor->tabs()->isVisible());
        TeamsTab* teams = h.editor->teamsTab();
        QCOMPARE(teams->seasonList()->topLevelItemCount(), 16); // from Bestteams2009.10
        QCOMPARE(teams->registerList()->topLevelItemCount(), 59);  // the register and NEU
        // The confirm button appears only once the season holds its full count: 16 taken over plus
        // FCK and STP make 18.
        QVERIFY(!teams->confirmButton()->isVisible());
        h.addClubs({QStringLiteral("FCK"), QStringLiteral("STP")});
        QVERIFY(teams->confirmButton()->isVisible());
        saveShot(*h.editor, QStringLiteral("editor-new"));
        QTest::mouseClick(teams->confirmButton(), Qt::LeftButton);
        QCOMPARE(h.editor->tabs()->currentIndex(), 1);
        PairingTab* pairing = h.editor->pairingTab();
        h.clickClubs(pairing, h.range(1, 18));
        QCOMPARE(pairing->grid()->item(8, 1)->text(), QStringLiteral("FC St. Pauli"));
        // cursorRow counts matches from 1. With 9 matches all filled it stays on match 9, the same
        // slot whose grid cell (8, 0) is tinted yellow.
        QCOMPARE(pairing->cursorRow(), 9);
        QCOMPARE(pairing->cursorColumn(), 0);
        QCOMPARE(pairing->grid()->item(8, 0)->background().color(), QColor(255, 255, 0));
        // Apply needs a date for the shown matchday as well as a full pairing.
        QVERIFY(!h.editor->applyButton()->isEnabled()); // no date yet
        pairing->pickDate(QDate(2010, 8, 20));
        QCOMPARE(pairing->dateBox()->text(), QStringLiteral("20.08.2010"));
        QVERIFY(h.editor->applyButton()->isEnabled());
        saveShot(*h.editor, QStringLiteral("editor-pairing"));
        // The file for start year 2010 is named liga2010.11 and must not exist before apply.
        QVERIFY(!h.state.dataFolder.contains(QStringLiteral("liga2010.11")));
        QTest::mouseClick(h.editor->applyButton(), Qt::LeftButton);
        QVERIFY(!h.editor->applyButton()->isEnabled());

        // The file is read back from disk, not from the editor's state.
        SeasonFileReader reader;
        const auto saved = reader.readFile(h.state.dataFolder.find(QStringLiteral("liga2010.11")));
        QVERIFY(saved);
        QCOMPARE(saved->teamCount(), 18);
        QCOMPARE(saved->pointsPerWin, 3);
        QCOMPARE(saved->relegatedCount, 2);
        QCOMPARE(saved->team(1).longName, QStringLiteral("FC Bayern München"));
        QCOMPARE(saved->team(18).shortName, QStringLiteral("STP"));
        QCOMPARE(saved->matchdayDate(1), QStringLiteral("20.08.2010"));
        // Only matchday 1 was given a date; the others hold the text "Datum".
        QCOMPARE(saved->matchdayDate(2), QStringLiteral("Datum"));
        // Clubs were clicked 1 to 18 in order, so slot s on matchday 1 holds club s.
        for (int s = 1; s <= 18; ++s)
            QCOMPARE(saved->pairing(s, 1), s);
        // With 18 clubs, matchday 18 is matchday 1 with home and away swapped, so club 2 from slot
        // 2 ends up in slot 1.
        QCOMPARE(saved->pairing(1, 18), 2); // the mirror
        // Beenden restores the season shown before
        h.editor->closeWithButton();
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2009.10"));
    }

    // Mode "Neu": the header fields appear one by one, and none of them moves
    // while the user types; the register shows every short name whole.
    void newModeKeepsItsPlaces()
    {
        EditorHarness h;
        h.click(h.child("cmdNeueSaison"));
        const QList<QLineEdit*> fields = {h.editor->startYearField(), h.editor->teamCountField(),
                                          h.editor->pointsField(), h.editor->relegatedField()};
        // Each field's rectangle is taken in editor coordinates, so a shift in any parent layout
        // counts as a move. Hidden fields are measured too.
        auto places = [&] {
            QList<QRect> at;
            for (QLineEdit* f : fields)
                at << QRect(f->mapTo(h.editor.get(), QPoint(0, 0)), f->size());
            return at;
        };
        const QList<QRect> before = places();
        saveShot(*h.editor, QStringLiteral("editor-new-header"));
        // Every input is valid, so each Return reveals the next field.
        const QStringList inputs = {"2010", "18", "3", "2"};
        for (int i = 0; i < fields.size(); ++i) {
            QVERIFY(fields[i]->isVisible());
            QTest::keyClicks(fields[i], inputs[i]);
            QCOMPARE(places(), before);
            QTest::keyClick(fields[i], Qt::Key_Return);
            // The layout may change through posted events, so they are processed before comparing
            // again.
            QApplication::processEvents();
            QCOMPARE(places(), before);
        }
        QVERIFY(h.editor->tabs()->isVisible());
        QTreeWidget* reg = h.editor->teamsTab()->registerList();
        QVERIFY(reg->isVisible());
        // A short name counts as whole when its text is narrower than column 1, both columns fit
        // the viewport and no row's cell reaches past its right edge.
        QVERIFY(!reg->horizontalScrollBar()->isVisible());
        for (int i = 0; i < reg->topLevelItemCount(); ++i)
            QVERIFY(reg->fontMetrics().horizontalAdvance(reg->topLevelItem(i)->text(1)) < reg->columnWidth(1));
        QVERIFY(reg->viewport()->width() >= reg->columnWidth(0) + reg->columnWidth(1));
        for (int i = 0; i < reg->topLevelItemCount(); ++i) {
            const QModelIndex index = reg->model()->index(i, 1);
            QVERIFY(reg->visualRect(index).right() < reg->viewport()->width());
        }
    }

    // Each row fills the fields in order. Every input but the last is valid, and the message
    // belongs to the last one. From these rows, 1961 is refused and 1962 accepted as a year; 2 and
    // 17 teams are refused and 4, 18, 20 and 22 accepted; 1 and 4 points are refused and 2 and 3
    // accepted; 0 and 7 relegated are refused and 2 and 6 accepted.
    void headerChecks_data()
    {
        QTest::addColumn<QStringList>("inputs"); // year, teams, points, relegated
        QTest::addColumn<QString>("message");    // of the last input
        QTest::newRow("year 1961") << QStringList{"1961"} << EditorTexts::badYear;
        QTest::newRow("year far ahead") << QStringList{"2999"} << EditorTexts::badYear;
        QTest::newRow("year empty") << QStringList{""} << EditorTexts::badYear;
        QTest::newRow("year 1962 passes") << QStringList{"1962", "1"} << EditorTexts::badTeamCount;
        QTest::newRow("teams 2") << QStringList{"2026", "2"} << EditorTexts::badTeamCount;
        QTest::newRow("teams 17") << QStringList{"2026", "17"} << EditorTexts::badTeamCount;
        QTest::newRow("points 1") << QStringList{"2026", "4", "1"} << EditorTexts::badPoints;
        QTest::newRow("points 4") << QStringList{"2026", "22", "4"} << EditorTexts::badPoints;
        QTest::newRow("relegated 0") << QStringList{"2026", "18", "2", "0"} << EditorTexts::badRelegated;
        QTest::newRow("relegated 7") << QStringList{"2026", "18", "2", "7"} << EditorTexts::badRelegated;
        QTest::newRow("all pass") << QStringList{"2026", "20", "3", "6"} << QString();
    }
    void headerChecks()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        EditorHarness h;
        h.dialogs.shown.clear();
        h.click(h.child("cmdNeueSaison"));
        QLineEdit* fields[] = {h.editor->startYearField(), h.editor->teamCountField(), h.editor->pointsField(),
                               h.editor->relegatedField()};
        // The team-count field stays hidden until a year has been accepted.
        QVERIFY(!fields[1]->isVisible());
        for (int i = 0; i < inputs.size(); ++i)
            h.enter(fields[i], inputs[i]);
        // For the row "year 1962 passes" this is the team-count field, which holds the refused 1.
        QLineEdit* last = fields[inputs.size() - 1];
        if (message.isEmpty()) {
            QVERIFY(h.dialogs.messages().isEmpty());
            QVERIFY(h.editor->tabs()->isVisible());
            // The only row with every field valid enters 20 teams, so the state shows 20.
            QCOMPARE(h.state.season.teamCount(), 20);
        } else {
            QCOMPARE(h.dialogs.messages(), QStringList{message});
            // A refused field is tinted RGB (255, 128, 128) and the tabs stay hidden.
            QCOMPARE(last->palette().color(QPalette::Base), QColor(255, 128, 128));
            QVERIFY(!h.editor->tabs()->isVisible());
        }
        // letters never reach a field
        QTest::keyClicks(fields[0], QStringLiteral("ab"));
        QVERIFY(!fields[0]->text().contains(QLatin1Char('a')));
    }

    // Start year 2009 names the existing file. Yes loads it. No asks a second question, whose No
    // also loads it and whose Yes starts a new season.
    void existingFileQuestions_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("mode");
        QTest::newRow("Yes loads") << QList<bool>{true} << int(SeasonEditor::Mode::Edit);
        QTest::newRow("No, No loads") << QList<bool>{false, false} << int(SeasonEditor::Mode::Edit);
        QTest::newRow("No, Yes starts anew") << QList<bool>{false, true} << int(SeasonEditor::Mode::New);
    }
    void existingFileQuestions()
    {
        QFETCH(QList<bool>, answers);
        EditorHarness h;
        for (bool a : answers)
            h.dialogs.answers.enqueue(a);
        h.click(h.child("cmdNeueSaison"));
        h.enter(h.editor->startYearField(), QStringLiteral("2009"));
        // Comparing the question count with the answer count proves that the extra Return asks
        // nothing more.
        QTest::keyClick(h.editor->startYearField(), Qt::Key_Return); // a second Enter asks nothing more
        QTEST(int(h.editor->mode()), "mode");
        const QStringList questions = h.dialogs.questions();
        QCOMPARE(questions.size(), answers.size());
        QCOMPARE(questions.first(), EditorTexts::fileExists(QStringLiteral("liga2009.10")));
        // The name passed to fileExists is lower case, but the question shows it in capitals.
        QVERIFY(questions.first().contains(QStringLiteral("LIGA2009.10")));
        if (h.editor->mode() == SeasonEditor::Mode::Edit)
            QCOMPARE(h.editor->teamsTab()->seasonList()->topLevelItemCount(), 18);
    }

    // Each step below raises exactly one message, in this order: nothing selected, FC Bayern
    // München already in the season, season full at 18.
    void clubListMessages()
    {
        EditorHarness h;
        h.newSeason(QStringLiteral("2010"));
        TeamsTab* teams = h.editor->teamsTab();
        h.dialogs.shown.clear();
        teams->registerList()->setCurrentItem(nullptr);
        teams->addSelectedClub();
        h.selectRegister(QStringLiteral("FCB"));
        teams->addSelectedClub(); // already there, although chosen anew
        h.addClubs({QStringLiteral("FCK"), QStringLiteral("STP")});
        h.selectRegister(QStringLiteral("RBL"));
        teams->addSelectedClub(); // a 19th club
        QCOMPARE(h.dialogs.messages(),
                 (QStringList{EditorTexts::noneSelected, EditorTexts::alreadyInSeason(QStringLiteral("FC Bayern München")),
                              EditorTexts::seasonFull(18)}));
        // removing one hides the confirm button, adding back shows it
        QVERIFY(teams->confirmButton()->isVisible());
        // Removing the 18th club leaves 17, one short, so the button hides again.
        teams->seasonList()->setCurrentItem(teams->seasonList()->topLevelItem(17));
        teams->removeSelectedClubs();
        QVERIFY(!teams->confirmButton()->isVisible());
        QCOMPARE(teams->seasonList()->topLevelItem(16)->text(0), QStringLiteral("17"));
        // a new club typed in, its short name cut to five
        h.dialogs.inputs << QStringLiteral("Neuer Verein, e. V.") << QStringLiteral("NEUVER");
        h.selectRegister(QStringLiteral("NEU"));
        teams->addSelectedClub();
        QCOMPARE(h.dialogs.messages().last(), EditorTexts::enterNameFirst);
        h.selectRegister(QStringLiteral("NEUVE"));
        teams->addSelectedClub();
        QCOMPARE(teams->seasonList()->topLevelItem(17)->text(2), QStringLiteral("NEUVE"));
        // the tab guard
        h.dialogs.shown.clear();
        // Moving to the pairings with only 17 clubs is undone back to tab 0 and explained by
        // teamsFirst.
        h.editor->tabs()->setCurrentIndex(1);
        QCOMPARE(h.editor->tabs()->currentIndex(), 0);
        QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::teamsFirst});
    }

    void markersAndDeductions()
    {
        EditorHarness h;
        TeamsTab* teams = h.editor->teamsTab();
        QTreeWidget* list = teams->seasonList();
        list->setCurrentItem(list->topLevelItem(1));
        // toggleMarker adds a missing letter and removes a present one: M then P gives "MP", and M
        // again leaves "P".
        teams->toggleMarker(QLatin1Char('M'));
        teams->toggleMarker(QLatin1Char('P'));
        QCOMPARE(h.state.season.team(2).marker, QStringLiteral("MP"));
        teams->toggleMarker(QLatin1Char('M'));
        QCOMPARE(list->topLevelItem(1)->text(4), QStringLiteral("P"));
        QVERIFY(h.editor->applyButton()->isEnabled());
        // Four inputs for four calls. "03" is taken as 3 but listed as typed. "-1" and "40000" are
        // each refused with invalidInput. The null string is a cancel that keeps 3.
        h.dialogs.inputs << QStringLiteral("03") << QStringLiteral("-1") << QStringLiteral("40000") << QString();
        teams->enterDeduction();
        QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("03"));
        QCOMPARE(h.state.season.team(2).deduction, 3);
        teams->enterDeduction();
        teams->enterDeduction();
        QCOMPARE(h.dialogs.messages(), (QStringList{EditorTexts::invalidInput, EditorTexts::invalidInput}));
        teams->enterDeduction(); // cancelled
        QCOMPARE(h.state.season.team(2).deduction, 3);
        // the favourite
        teams->setFavourite();
        QCOMPARE(h.state.season.favouriteShort, h.state.season.team(2).shortName);
        // The favourite is shown by a bold long name in column 1.
        QVERIFY(list->topLevelItem(1)->font(1).bold());
        teams->clearFavourite();
        QVERIFY(h.state.season.favouriteShort.isEmpty());
        QVERIFY(!list->topLevelItem(1)->font(1).bold());
        // apply() returns true on success, and the deduction read back from the file is 3.
        QVERIFY(h.editor->apply());
        SeasonFileReader reader;
        QCOMPARE(reader.readFile(h.data(QStringLiteral("Liga2009.10")))->team(2).deduction, 3);
        h.editor->declareCurrent();
        QCOMPARE(h.settings->text(SettingKey::Saison), QStringLiteral("Liga2009.10"));
    }

    void pairingByClicks_data()
    {
        QTest::addColumn<int>("clubs");
        QTest::newRow("18 clubs") << 18;
        QTest::newRow("20 clubs") << 20;
    }
    // 16 clubs come over from the previous season, so clubs - 16 more are added: FCK and STP for
    // 18, all four for 20.
    void pairingByClicks()
    {
        QFETCH(int, clubs);
        EditorHarness h;
        h.newSeason(QStringLiteral("2010"), QString::number(clubs));
        h.addClubs(QStringList{QStringLiteral("FCK"), QStringLiteral("STP"), QStringLiteral("RBL"), QStringLiteral("FCA")}.mid(0, clubs - 16));
        h.editor->teamsTab()->confirmClubs();
        PairingTab* pairing = h.editor->pairingTab();
        // One row per match, clubs / 2 rows, each slot showing "NN" until a club is placed.
        QCOMPARE(pairing->grid()->rowCount(), clubs / 2);
        QCOMPARE(pairing->grid()->item(0, 0)->text(), QStringLiteral("NN"));
        h.clickClubs(pairing, h.range(1, clubs));
        for (int row = 0; row < clubs / 2; ++row)
            QVERIFY(pairing->grid()->item(row, 1)->text() != QLatin1String("NN"));
        // After every slot is filled, the cursor stays on the last match.
        QCOMPARE(pairing->cursorRow(), clubs / 2);
        h.dialogs.shown.clear();
        h.clickClubs(pairing, {1});
        QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::alreadyPlaced});
        // The slider spans 2 * clubs - 2 matchdays: 34 for 18 clubs, 38 for 20.
        QCOMPARE(pairing->slider()->maximum(), 2 * clubs - 2);
    }

    // A new season's pairings without a mouse: the slot the next club goes
    // to is marked from the start, the arrows choose a club and Space or
    // Enter places it, and the calendar opens at the season's start.
    void pairingByKeyboard()
    {
        EditorHarness h;
        // Key clicks only reach focused widgets once the editor is the active window.
        QApplication::setActiveWindow(h.editor.get());
        h.newSeason(QStringLiteral("2010"));
        h.addClubs({QStringLiteral("FCK"), QStringLiteral("STP")});
        h.editor->teamsTab()->confirmClubs();
        PairingTab* pairing = h.editor->pairingTab();
        QTreeWidget* clubs = pairing->clubList();
        const QColor yellow(255, 255, 0);
        // Yellow marks the slot the next club goes to; it starts on match 1, home.
        QCOMPARE(pairing->grid()->item(0, 0)->background().color(), yellow);
        QCOMPARE(pairing->grid()->item(0, 1)->background().color(), QColor(Qt::white));
        QApplication::processEvents();
        saveShot(*h.editor, QStringLiteral("editor-pairing-start"));
        clubs->setFocus();
        QCOMPARE(clubs->currentItem(), clubs->topLevelItem(0));
        QTest::keyClick(clubs, Qt::Key_Down);
        QTest::keyClick(clubs, Qt::Key_Space); // club 2 at home in match 1
        QCOMPARE(pairing->grid()->item(0, 0)->text(), h.state.season.team(2).longName);
        QCOMPARE(pairing->grid()->item(0, 1)->background().color(), yellow);
        // Club 1, at index 0, is still free, but the selection moves forward past the placed club
        // 2 to club 3.
        QCOMPARE(clubs->currentItem(), clubs->topLevelItem(2)); // on to the next free club
        QTest::keyClick(clubs, Qt::Key_Up);
        QTest::keyClick(clubs, Qt::Key_Up);
        QCOMPARE(clubs->currentItem(), clubs->topLevelItem(0));
        // Seventeen presses alternate keypad Enter and Return, so both keys place a club. They
        // fill the slots after match 1 home with clubs 1 and 3 to 18 in turn, ending with club 18
        // at match 9 away.
        for (int i = 0; i < 17; ++i)
            QTest::keyClick(clubs, i % 2 ? Qt::Key_Return : Qt::Key_Enter);
        for (int row = 0; row < 9; ++row)
            QVERIFY(pairing->grid()->item(row, 1)->text() != QLatin1String("NN"));
        QCOMPARE(pairing->grid()->item(0, 1)->text(), h.state.season.team(1).longName);
        QCOMPARE(pairing->grid()->item(8, 1)->text(), h.state.season.team(18).longName);
        QVERIFY(h.dialogs.messages().isEmpty());
        h.dialogs.shown.clear();
        QTest::keyClick(clubs, Qt::Key_Space); // every club is placed
        QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::alreadyPlaced});

        auto* calendarButton = h.child<QToolButton>("cmdKalender");
        calendarButton->setFocus();
        // For start year 2010 the calendar opens on 1 August 2010 with focus in its day grid;
        // Right then Return chooses 2 August.
        QTest::keyClick(calendarButton, Qt::Key_Space);
        QCalendarWidget* calendar = pairing->calendar();
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2010, 8, 1));
        QWidget* days = QApplication::focusWidget();
        QVERIFY(days && calendar->isAncestorOf(days));
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(pairing->dateBox()->text(), QStringLiteral("02.08.2010"));
        QVERIFY(h.editor->applyButton()->isEnabled());
        QApplication::processEvents();
        saveShot(*h.editor, QStringLiteral("editor-pairing-keyboard"));
        // the next matchday's calendar opens a week later
        QTest::keyClick(h.child<QToolButton>("imgSptVor"), Qt::Key_Space);
        QCOMPARE(pairing->shownMatchday(), 2);
        QTest::keyClick(calendarButton, Qt::Key_Space);
        QCOMPARE(calendar->selectedDate(), QDate(2010, 8, 9));
    }

    // One club twice and another missing can add up to the right sum; such a
    // matchday must not become applicable.
    void readinessNeedsEveryClubOnce()
    {
        EditorHarness h;
        h.newSeason(QStringLiteral("2010"));
        h.addClubs({QStringLiteral("FCK"), QStringLiteral("STP")});
        h.editor->teamsTab()->confirmClubs();
        PairingTab* pairing = h.editor->pairingTab();
        // Clubs 1 to 17 without 3 are 16 clubs, enough to fill eight matches.
        QList<int> first = h.range(1, 17);
        first.removeOne(3);
        h.clickClubs(pairing, first); // 16 clubs: rows 1 to 8
        h.click(h.child("cmdDelMark"));
        // Clubs 10 and 11 sum to 21, the same as the missing 3 and 18, so only a check that each
        // club appears once can refuse this matchday.
        h.clickClubs(pairing, {10, 11}); // 3 and 18 missing, 10 and 11 twice: the same sum
        pairing->pickDate(QDate(2010, 8, 20));
        QVERIFY(!pairing->isReady());
        QVERIFY(!h.editor->applyButton()->isEnabled());
        // With four clubs, {1, 2} and {1, 4} use club 1 twice and lack 3, while {3, 2} and {1, 4}
        // use each of 1 to 4 once.
        QVERIFY(!isCompletePairing({{1, 2}, {1, 4}}, 4));
        QVERIFY(isCompletePairing({{3, 2}, {1, 4}}, 4));
    }

    void steppingShowsTheStoredPairing()
    {
        EditorHarness h(SeasonEditor::Pairings);
        PairingTab* pairing = h.editor->pairingTab();
        const QString home = pairing->grid()->item(0, 0)->text();
        const QString away = pairing->grid()->item(0, 1)->text();
        // From matchday 1, step(17) lands on matchday 18, its mirror with home and away swapped.
        pairing->step(17); // matchday 18 mirrors matchday 1
        QCOMPARE(pairing->grid()->item(0, 0)->text(), away);
        QCOMPARE(pairing->grid()->item(0, 1)->text(), home);
        // A club placed there would be dropped: the user is told where to place it.
        h.click(h.child("cmdDelMark"));
        h.dialogs.shown.clear();
        h.clickClubs(pairing, {5});
        // The message names the shown matchday 18 and the matchday 1 it mirrors, and the grid
        // keeps the mirrored pairing.
        QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::mirroredMatchday(18, 1)});
        QCOMPARE(pairing->grid()->item(0, 0)->text(), away);
        pairing->step(-17);
        // chooseSlot takes the 1-based match number like cursorRow, so this selects grid cell (0,
        // 0).
        pairing->chooseSlot(1, 0);
        h.click(h.child("cmdDelMark"));
        h.clickClubs(pairing, {5});
        pairing->step(1);
        // Stepping away and back redisplays matchday 1 from the stored pairing, so the unapplied
        // click on club 5 is not kept.
        pairing->step(-1);
        QCOMPARE(pairing->grid()->item(0, 0)->text(), home); // the edit was discarded
    }

    // Picking a date leaves the pairing cursor where the user put it; a club
    // that is overwritten in its slot loses its check mark.
    void theCursorStaysAfterADate()
    {
        EditorHarness h;
        QApplication::setActiveWindow(h.editor.get());
        h.newSeason(QStringLiteral("2010"));
        h.addClubs({QStringLiteral("FCK"), QStringLiteral("STP")});
        h.click(h.editor->teamsTab()->confirmButton());
        PairingTab* pairing = h.editor->pairingTab();
        QTreeWidget* clubs = pairing->clubList();
        h.clickClubs(pairing, {1, 2, 3, 4});
        // Clubs 1 to 4 fill matches 1 and 2, so the 1-based cursor is on match 3, home.
        QCOMPARE(pairing->cursorRow(), 3);
        pickDateWithCalendar(h, QDate(2010, 8, 20));
        QCOMPARE(pairing->dateBox()->text(), QStringLiteral("20.08.2010"));
        QVERIFY(!pairing->calendar()->isVisible());
        QCOMPARE(pairing->cursorRow(), 3);
        QCOMPARE(pairing->cursorColumn(), 0);
        saveShot(*h.editor, QStringLiteral("editor-pairing-cursor"));
        h.dialogs.shown.clear();
        h.clickClubs(pairing, {5});
        QCOMPARE(pairing->grid()->item(0, 0)->text(), h.state.season.team(1).longName);
        // Club 5 goes to grid row 2, home, which is the cursor's match 3, showing the date did not
        // move it.
        QCOMPARE(pairing->grid()->item(2, 0)->text(), h.state.season.team(5).longName);
        // a chosen slot is overwritten, and its club is free again
        clickCell(pairing->grid(), 1, 1); // match 2, away: club 4
        h.clickClubs(pairing, {6});
        QCOMPARE(pairing->grid()->item(1, 1)->text(), h.state.season.team(6).longName);
        // Club 4 (index 3) lost its slot to club 6 and is unchecked; club 6 (index 5) is checked.
        QCOMPARE(clubs->topLevelItem(3)->checkState(0), Qt::Unchecked);
        QCOMPARE(clubs->topLevelItem(5)->checkState(0), Qt::Checked);
        h.clickClubs(pairing,
                   {4}); // free again: the cursor moved on to match 3, home, where club 5 stood
        QVERIFY(h.dialogs.messages().isEmpty());
        QCOMPARE(pairing->grid()->item(2, 0)->text(), h.state.season.team(4).longName);
        // Club 5 (index 4) was overwritten in match 3, home, by club 4, so it is free again.
        QCOMPARE(clubs->topLevelItem(4)->checkState(0), Qt::Unchecked);
    }
};

// The class is declared in this .cpp, so its moc output must be included here.
QTEST_MAIN(TestSeasonEditor)
#include "tst_seasoneditor.moc"
