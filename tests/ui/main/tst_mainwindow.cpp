/*
 * A Qt Test suite that opens the main window through a harness on a data folder holding chosen
 * season files, then drives it with clicks, key presses and tab switches. Its checks cover the
 * table, venue, form and plan tabs, season paging and opening, reordering, printing, step icons,
 * access keys, focus order and damaged season files. Harness adds header clicks and a runner for
 * the command-line tool's tab-separated table. viewRows, pick and trimmed turn the view and the
 * tool output into comparable lists of cell texts. The harness's scripted dialogs record every
 * message and file dialog shown, and hand out queued file choices in place of a user.
 */
#include "common/CliRun.h"
#include "common/Seasons.h"
#include "common/Shots.h"
#include "season/SeasonFileWriter.h"
#include "season/Settings.h"
#include "standings/TableText.h"
#include "ui/common/AppState.h"
#include "ui/common/StepIcons.h"
#include "support/ScriptedDialogs.h"
#include "ui/main/FormCurvePage.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverallTablePage.h"
#include "ui/main/PlanPage.h"
#include "ui/main/VenuePage.h"
#include "support/MainWindowHarness.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace torvio;

namespace {

// The main window on a program folder with chosen season files, and what
// its overall table and the command-line tool show.
struct Harness : MainWindowHarness
{
    using MainWindowHarness::MainWindowHarness;

    // Columns count from 1, as in cell(), so clickHeader(2) clicks header section 1, the column
    // whose cells cell(row, 2) reads.
    void clickHeader(int column) const
    {
        // The click goes to the header's viewport at the middle of the section, because section
        // positions are viewport coordinates and a scrolled header would otherwise be missed.
        QHeaderView* h = table()->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column - 1) + h->sectionSize(column - 1) / 2, h->height() / 2));
    }

    // The rows of `torvio-cli table --tsv` for the shown season and range,
    // each a list of its 26 cells; the header line left out.
    QList<QStringList> cliRows(const QString& mode) const
    {
        // --to passes the matchday the window currently shows, so the tool computes the same range
        // as the view, such as matchdays 1 to 20 after stepping back.
        const CliOutput r = runCli({QStringLiteral("table"), QStringLiteral("--data"), state.dataFolder.path(),
                                    state.season.seasonFileName, QStringLiteral("--to"),
                                    QString::number(state.shownMatchday), QStringLiteral("--mode"), mode,
                                    QStringLiteral("--tsv")});
        QList<QStringList> rows;
        // SkipEmptyParts drops the empty piece after the final line end, and the loop starts at 1
        // to leave out the header line; cells keep their padding for the callers to trim.
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i)
            rows << lines[i].split(QLatin1Char('\t'));
        return rows;
    }
};

// The texts of a view's rows, the given columns (0-based) of each.
QList<QStringList> viewRows(const QTreeWidget* view, const QList<int>& columns)
{
    // One list per top-level item, holding that item's texts in the order the columns are given,
    // so the result lines up with pick's output.
    QList<QStringList> rows;
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << view->topLevelItem(r)->text(c);
        rows << cells;
    }
    return rows;
}

// The same columns of the command-line rows (1-based cells 1 … 26).
QList<QStringList> pick(const QList<QStringList>& rows, const QList<int>& columns)
{
    // QList::value returns an empty string for a missing cell, so a short command-line row shows
    // up as a mismatch in QCOMPARE rather than an out-of-range access.
    QList<QStringList> picked;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (int c : columns)
            cells << row.value(c - 1);
        picked << cells;
    }
    return picked;
}

// Cells without their padding: the venue and form views align numbers to
// the right themselves.
QList<QStringList> trimmed(QList<QStringList> rows)
{
    for (QStringList& row : rows)
        for (QString& cell : row)
            cell = cell.trimmed();
    return rows;
}

// The 26 visible columns of the overall view, 0-based.
const QList<int> kVisibleColumns = [] {
    // Built once at static initialisation as 0 … VisibleCount − 1, which compared against the
    // tool's rows means every visible view column must match the tool's cell in the same position.
    QList<int> columns;
    for (int c = 0; c < TableColumn::VisibleCount; ++c)
        columns << c;
    return columns;
}();

// Rank, name and the seven cells of a block, as the venue and form views
// show them, in the command-line tool's columns.
const QList<int> kRankNameBlock = {TableColumn::Rank, TableColumn::Name, TableColumn::Games,
                                   TableColumn::Wins, TableColumn::Draws, TableColumn::Losses,
                                   TableColumn::Goals, TableColumn::GoalValue, TableColumn::Points};

// Writes a copy of a shipped season into the data folder with every result
// after matchday keep removed.
void writeSeasonUpTo(const QString& dataDir, const QString& name, int keep)
{
    // Setting an empty result on every game of matchdays keep + 1 onward makes keep the last
    // played matchday; with keep = 31 on the 34-matchday 2009/10 season, matchdays 32 to 34 are
    // cleared.
    Season s = shippedSeason(name);
    for (int m = keep + 1; m <= s.matchdayCount(); ++m)
        for (int g = 1; g <= s.gamesPerMatchday(); ++g)
            s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
    // A failed write counts as a test failure, but QVERIFY here returns only from this helper, so
    // the calling test carries on.
    QVERIFY(SeasonFileWriter::writeFile(s, dataDir + QLatin1Char('/') + name));
}

} // namespace

// Each private slot is a test, and every slot ending in _data supplies the rows for the slot of
// the same name.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startUpShowsTheLatestTable()
    {
        // 2009/10 is complete, so the window opens on matchday 34 with the current caption and
        // shows no dialog.
        Harness h(QStringLiteral("Liga2009.10"), {QStringLiteral("Liga2009.10")});
        h.shot(QStringLiteral("main-table"));
        QCOMPARE(h.cell(0, 3), QStringLiteral("FC Bayern München"));
        QCOMPARE(h.state.shownMatchday, 34);
        QCOMPARE(h.caption(), MainTexts::captionCurrent);
        QCOMPARE(h.window->seasonCaption()->text(), QStringLiteral("2009.10"));
        QCOMPARE(h.window->tabs()->currentIndex(), 0);
        QCOMPARE(h.window->tabs()->tabText(2), QStringLiteral(" Auswärts-Tabelle"));
        QVERIFY(h.dialogs.shown.isEmpty());
        // the complete season wrote its carry-over file
        QVERIFY(h.state.dataFolder.contains(QStringLiteral("Bestteams2009.10")));
        // Switching to tabs 1 to 4 builds each later tab and saves a screenshot of it before its
        // views are read below.
        for (int i = 1; i < 5; ++i) {
            h.window->tabs()->setCurrentIndex(i);
            h.shot(QStringLiteral("main-tab%1").arg(i));
        }
        // every visible cell of every table tab agrees with the command-line tool
        const QList<QStringList> overall = h.cliRows(QStringLiteral("overall"));
        // The row count is checked first because two empty lists would also compare equal.
        QCOMPARE(overall.size(), 18);
        QCOMPARE(viewRows(h.table(), kVisibleColumns), overall);
        const QList<int> nineColumns = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        QCOMPARE(trimmed(viewRows(h.window->homePage()->tableView(), nineColumns)),
                 trimmed(pick(h.cliRows(QStringLiteral("home")), kRankNameBlock)));
        QCOMPARE(trimmed(viewRows(h.window->awayPage()->tableView(), nineColumns)),
                 trimmed(pick(h.cliRows(QStringLiteral("away")), kRankNameBlock)));
        QCOMPARE(trimmed(viewRows(h.window->formPage()->view(), nineColumns)),
                 trimmed(pick(overall, kRankNameBlock)));
        // The form text of the top row has one character per matchday, 34 here.
        QCOMPARE(h.window->formPage()->view()->topLevelItem(0)->text(9).size(), 34);
    }

    // After stepping back the view shows exactly what the command-line tool
    // prints for that range.
    void tableAgreesWithTheCommandLine()
    {
        // 1965/66 opens on its last matchday 34, and 14 steps back leave 34 − 14 = 20.
        Harness h(QStringLiteral("Liga1965.66"), {QStringLiteral("Liga1965.66")});
        for (int i = 0; i < 14; ++i)
            h.click(h.window->overallPage()->stepBackButton());
        QCOMPARE(h.state.shownMatchday, 20);
        const QList<QStringList> expected = h.cliRows(QStringLiteral("overall"));
        QCOMPARE(expected.size(), 18);
        QCOMPARE(viewRows(h.table(), kVisibleColumns), expected);
        // A tab that was hidden while stepping shows the same range once in view.
        h.window->tabs()->setCurrentIndex(int(MainTab::Home));
        auto* home = static_cast<VenuePage*>(h.window->tabs()->currentWidget());
        QCOMPARE(trimmed(viewRows(home->tableView(), {0, 1, 2, 3, 4, 5, 6, 7, 8})),
                 trimmed(pick(h.cliRows(QStringLiteral("home")), kRankNameBlock)));
    }

    void favouriteIsBoldAndSelected()
    {
        Harness h(QStringLiteral("Liga1968.69"), {QStringLiteral("Liga1968.69")});
        // The favourite's row is the table's current item right after loading; text(2) is the name
        // in 0-based view columns.
        QTreeWidgetItem* fav = h.table()->currentItem();
        QVERIFY(fav);
        QCOMPARE(fav->text(2), QStringLiteral("Alpha München"));
        QVERIFY(fav->font(2).bold());
        QVERIFY(!h.table()->topLevelItem(1)->font(2).bold());
        QCOMPARE(h.table()->headerItem()->text(9), QStringLiteral("Quo"));
        // home and away choosers list the favourite's games, n entries each
        QComboBox* chooser = h.window->homePage()->teamChooser();
        QCOMPARE(chooser->count(), 4);
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->itemText(1), QStringLiteral(" Beta Stadt"));
        QCOMPARE(h.window->homePage()->gamesView()->topLevelItemCount(), 3);
        // The chooser still has 4 entries after a refresh, which shows that refreshing does not
        // append the favourite's games a second time.
        h.window->refresh();
        QCOMPARE(chooser->count(), 4);
    }

    void steppingThroughMatchdays()
    {
        Harness h(QStringLiteral("Liga1968.69"), {QStringLiteral("Liga1968.69")});
        OverallTablePage* page = h.window->overallPage();
        // The 1968/69 file has results up to matchday 4, and stepping forward from there changes
        // neither the matchday nor the current caption.
        QCOMPARE(h.state.shownMatchday, 4);
        h.click(page->stepForwardButton());
        QCOMPARE(h.state.shownMatchday, 4); // nothing beyond the last played matchday
        QCOMPARE(h.caption(), MainTexts::captionCurrent);
        // The fourth step back stays at 1, because nothing comes before matchday 1; once the first
        // matchday is shown, the caption names the range and turns red.
        for (int expected : {3, 2, 1, 1}) {
            h.click(page->stepBackButton());
            QCOMPARE(h.state.shownMatchday, expected);
        }
        QCOMPARE(h.caption(), QStringLiteral(" Spieltage 1 - 1"));
        QCOMPARE(page->captionColour(), QColor(255, 0, 0));
        QCOMPARE(h.cell(0, 5), QStringLiteral(" 1"));
        h.click(page->stepForwardButton());
        QCOMPARE(h.caption(), QStringLiteral(" Spieltage 1 - 2"));
        // The current button jumps straight back to the last played matchday, however far back the
        // view is.
        h.click(page->currentButton());
        QCOMPARE(h.state.shownMatchday, 4);
        QCOMPARE(h.caption(), MainTexts::captionCurrent);
    }

    void seasonPaging_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownAfter");
        // The folder holds 1963.64, 1964.65 and 1968.69, so nothing is older than 1963/64 and
        // 1969/70 is missing; the missing file is named in capitals in the message.
        QTest::newRow("no season before 1963/64") << "Liga1963.64" << false << MainTexts::noOlderFile << "1963.64";
        QTest::newRow("next file missing") << "Liga1968.69" << true << " Saisondatei LIGA1969.70 existiert nicht ! " << "1968.69";
        QTest::newRow("previous exists") << "Liga1964.65" << false << "" << "1963.64";
        QTest::newRow("next exists") << "Liga1963.64" << true << "" << "1964.65";
    }
    void seasonPaging()
    {
        QFETCH(QString, start);
        QFETCH(bool, forward);
        QFETCH(QString, message);
        Harness h(start, {QStringLiteral("Liga1963.64"), QStringLiteral("Liga1964.65"), QStringLiteral("Liga1968.69")});
        // The paging buttons are found by object name, and forward picks the next-season button.
        auto* button = h.window->findChild<QToolButton*>(forward ? QStringLiteral("cmdNaechsteSaison")
                                                                 : QStringLiteral("cmdVorherigeSaison"));
        h.click(button);
        if (message.isEmpty()) {
            QVERIFY(h.dialogs.shown.isEmpty());
        } else {
            QCOMPARE(h.dialogs.messages(), QStringList{message});
            // Each refusal is a single stop-icon message titled Torvio; the empty-message rows
            // expect no dialog at all.
            QCOMPARE(h.dialogs.shown.first().icon, MessageIcon::Stop);
            QCOMPARE(h.dialogs.shown.first().title, QStringLiteral("Torvio"));
        }
        QTEST(h.window->seasonCaption()->text(), "shownAfter");
        QCOMPARE(h.settings->text(SettingKey::Saison), start); // paging never changes the setting
    }

    void openDialog()
    {
        Harness h(QStringLiteral("Liga1968.69"), {QStringLiteral("Liga1968.69"), QStringLiteral("Liga1963.64")});
        auto* open = h.window->findChild<QPushButton*>(QStringLiteral("cmdOpenSaison"));
        h.click(h.window->overallPage()->stepBackButton());
        h.click(h.window->overallPage()->stepBackButton());
        QCOMPARE(h.state.shownMatchday, 2);
        // No file is queued, so the scripted open dialog returns as cancelled; the window then
        // reloads and jumps from matchday 2 back to the latest, 4.
        h.click(open); // cancelled: reloads and shows the latest table
        QCOMPARE(h.state.shownMatchday, 4);
        QCOMPARE(h.dialogs.shown.last().text, QStringLiteral(" Saisondatei laden "));
        QCOMPARE(h.dialogs.lastFolder, h.state.dataFolder.path());
        QVERIFY(h.dialogs.lastFilter.startsWith(QStringLiteral("Saison-Datei (Liga*.*")));
        // a file chosen elsewhere is read from the data folder
        h.dialogs.files.enqueue(QStringLiteral("/somewhere/else/Liga1963.64"));
        h.click(open);
        QCOMPARE(h.window->seasonCaption()->text(), QStringLiteral("1963.64"));
        QCOMPARE(h.table()->topLevelItemCount(), 16);
    }

    void reorderingsLastUntilTheNextComputation()
    {
        Harness h(QStringLiteral("Liga2009.10"), {QStringLiteral("Liga2009.10")});
        h.click(h.window->overallPage()->attackButton());
        QCOMPARE(h.caption(), MainTexts::captionAttack);
        QCOMPARE(h.window->overallPage()->captionColour(), QColor(0, 0, 192));
        // The attack order sorts by goals scored while the rank column keeps the table rank, so
        // Werder in second row still shows rank 3.
        QCOMPARE(h.cell(0, 3), QStringLiteral("FC Bayern München")); // 72 goals
        QCOMPARE(h.cell(1, 3), QStringLiteral("SV Werder Bremen"));  // 71 goals
        QCOMPARE(h.cell(1, 1), QStringLiteral("  3"));               // the table rank stays
        // The column the order is based on is drawn bold and in the caption's blue for the
        // reordered rows.
        QVERIFY(h.table()->topLevelItem(1)->font(8).bold());
        QCOMPARE(h.table()->topLevelItem(1)->foreground(8).color(), QColor(0, 0, 192));
        h.click(h.window->overallPage()->defenceButton());
        QCOMPARE(h.caption(), MainTexts::captionDefence);
        QCOMPARE(h.cell(0, 9), QStringLiteral("72:31"));
        QVERIFY(!h.table()->topLevelItem(0)->font(10).bold());
        // Stepping back computes the table again, which restores the normal order (rank 2 in row
        // two) and removes the bold.
        h.click(h.window->overallPage()->stepBackButton());
        QCOMPARE(h.cell(1, 1), QStringLiteral("  2"));
        QVERIFY(!h.table()->topLevelItem(1)->font(8).bold());
    }

    void lastPlacementColumn()
    {
        Harness h(QStringLiteral("Liga1968.69"), {QStringLiteral("Liga1968.69")});
        // Before the click, the placement column shows the previous rank in brackets; clicking its
        // header switches to change marks and greys the rank column.
        QCOMPARE(h.cell(0, 2), QStringLiteral("(1)"));
        h.clickHeader(2);
        QVERIFY(h.window->overallPage()->showsChanges());
        QCOMPARE(h.cell(0, 2), QStringLiteral("°"));
        QCOMPARE(h.table()->topLevelItem(0)->foreground(1).color(), QColor(192, 192, 192));
        // Only header section 2 toggles the mode; a click on section 3 leaves it on.
        h.clickHeader(3); // any other header does nothing
        QVERIFY(h.window->overallPage()->showsChanges());
        h.click(h.window->overallPage()->stepBackButton()); // a computation restores placements
        QVERIFY(!h.window->overallPage()->showsChanges());
        // From matchday 4, one step back above and two here give matchday 1, where no earlier
        // placement exists, so the header click only shows onlyFromMatchday2 and the mode stays
        // off.
        for (int i = 0; i < 2; ++i)
            h.click(h.window->overallPage()->stepBackButton());
        QCOMPARE(h.state.shownMatchday, 1);
        h.clickHeader(2);
        QCOMPARE(h.dialogs.messages(), QStringList{MainTexts::onlyFromMatchday2});
        QVERIFY(!h.window->overallPage()->showsChanges());
    }

    // The plan tab shows, line for line, what the command-line tool prints.
    void planAgreesWithTheCommandLine_data()
    {
        QTest::addColumn<QString>("file");
        // Each row is a season file whose plan text is compared line for line with the tool's
        // output.
        QTest::newRow("quotient season, favourite") << "Liga1968.69";
        QTest::newRow("season under way") << "Liga2025.26";
        QTest::newRow("completed season") << "Liga2009.10";
    }
    void planAgreesWithTheCommandLine()
    {
        QFETCH(QString, file);
        Harness h(file, {file});
        const CliOutput r = runCli({QStringLiteral("plan"), QStringLiteral("--data"), h.state.dataFolder.path(), file});
        QCOMPARE(r.status, 0);
        QStringList lines = r.out.split(QLatin1Char('\n'));
        // Splitting text that ends in a line end yields an empty last piece; takeLast both removes
        // it and checks it was empty.
        QCOMPARE(lines.takeLast(), QString()); // every line ends in a line end
        const QStringList shown = h.window->planPage()->planText()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(shown, lines);
        // More than ten lines rule out a match between two nearly empty texts.
        QVERIFY(lines.size() > 10);
    }

    void planPreview_data()
    {
        QTest::addColumn<int>("played");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("preview");
        // With 31 played, the plan heads matchday 32 and previews the next matchdays; with 32 only
        // the last one is previewed; with 33 only matchday 34 remains, so no preview appears.
        QTest::newRow("two more matchdays") << 31 << "32. Spieltag " << "Die nächsten Spieltage: ";
        QTest::newRow("one more matchday") << 32 << "33. Spieltag " << "Der letzte Spieltag: ";
        QTest::newRow("last matchday") << 33 << "34. Spieltag " << "";
    }
    void planPreview()
    {
        QFETCH(int, played);
        QFETCH(QString, heading);
        QFETCH(QString, preview);
        // No shipped file is listed, so the season file comes only from the callback, which writes
        // 2009/10 cut after the played matchday.
        Harness h(QStringLiteral("Liga2009.10"), {}, [played](MainWindowHarness& h) {
            writeSeasonUpTo(h.dataPath(), QStringLiteral("Liga2009.10"), played);
        });
        QCOMPARE(h.state.shownMatchday, played);
        const QString text = h.window->planPage()->planText()->toPlainText();
        QVERIFY(text.contains(heading));
        // Each preview phrase must appear exactly when the row expects it; the empty preview of
        // the last row expects neither phrase.
        QCOMPARE(text.contains(QStringLiteral("Die nächsten Spieltage: ")), preview.startsWith(QStringLiteral("Die")));
        QCOMPARE(text.contains(QStringLiteral("Der letzte Spieltag: ")), preview.startsWith(QStringLiteral("Der")));
        // 18 clubs give 9 games per matchday, so the kick-off list always has 9 entries.
        QCOMPARE(h.window->planPage()->kickOffView()->topLevelItemCount(), 9);
        h.window->tabs()->setCurrentIndex(4);
        h.shot(QStringLiteral("plan-%1").arg(played));
    }

    void shiftingKickOffs()
    {
        Harness h(QStringLiteral("Liga2025.26"), {QStringLiteral("Liga2025.26")});
        h.window->tabs()->setCurrentIndex(4);
        QTreeWidget* list = h.window->planPage()->kickOffView();
        auto* dayEarlier = h.window->findChild<QPushButton*>(QStringLiteral("cmdTagFrueher"));
        auto* timeLater = h.window->findChild<QPushButton*>(QStringLiteral("cmdUhrSpaeter"));
        auto* timeEarlier = h.window->findChild<QPushButton*>(QStringLiteral("cmdUhrFrueher"));
        const QString date = list->topLevelItem(0)->text(0);
        // no selection: nothing moves
        h.click(dayEarlier);
        QCOMPARE(list->topLevelItem(0)->text(0), date);
        const QString lastHome = list->topLevelItem(8)->text(2);
        list->setCurrentItem(list->topLevelItem(8));
        // The ninth game, moved a day earlier, sorts to the top of the list and stays the current
        // item.
        h.click(dayEarlier);
        QCOMPARE(list->topLevelItem(0)->text(2), lastHome); // sorted to the top, still selected
        QCOMPARE(list->currentItem()->text(2), lastHome);
        list->setCurrentItem(list->topLevelItem(2));
        const QString movedHome = list->currentItem()->text(2);
        // Five later clicks reach 18:00, one earlier click goes back to 17:30, and twenty more
        // later clicks from 17:30 stop at 22:00, so later times are capped.
        for (int i = 0; i < 5; ++i)
            h.click(timeLater);
        QCOMPARE(list->currentItem()->text(1), QStringLiteral("18:00"));
        // Being the latest kick-off on the matchday's date, the moved game sorts to the last row.
        QCOMPARE(list->topLevelItem(8)->text(2), movedHome); // latest on the matchday's date
        h.click(timeEarlier);
        QCOMPARE(list->currentItem()->text(1), QStringLiteral("17:30"));
        for (int i = 0; i < 20; ++i)
            h.click(timeLater);
        QCOMPARE(list->currentItem()->text(1), QStringLiteral("22:00"));
        // the rebuilt plan shows the edited times; a refresh discards them
        h.click(h.window->findChild<QPushButton*>(QStringLiteral("cmdSpieltagsplan")));
        QVERIFY(h.window->planPage()->planText()->toPlainText().contains(QStringLiteral("22:00 | ")));
        h.window->refresh();
        QVERIFY(!h.window->planPage()->planText()->toPlainText().contains(QStringLiteral("22:00 | ")));
    }

    void printingThePlanToPdf()
    {
        Harness h(QStringLiteral("Liga1968.69"), {QStringLiteral("Liga1968.69")});
        const QString pdf = h.dir.filePath(QStringLiteral("plan.pdf"));
        // Each print takes the next queued PDF path from the scripted dialog; the first print has
        // no selection, so printing only the selection is not offered.
        h.dialogs.pdfFiles.enqueue(pdf);
        QTextEdit* text = h.window->planPage()->planText();
        h.click(h.window->findChild<QPushButton*>(QStringLiteral("cmdDrucken")));
        QVERIFY(!h.dialogs.lastSelectionOffered);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4) == "%PDF");
        // with a selection: offered, printed, then cleared
        text->selectAll();
        h.dialogs.pdfFiles.enqueue(h.dir.filePath(QStringLiteral("part.pdf")));
        h.click(h.window->findChild<QPushButton*>(QStringLiteral("cmdDrucken")));
        QVERIFY(h.dialogs.lastSelectionOffered);
        QVERIFY(QFile::exists(h.dir.filePath(QStringLiteral("part.pdf"))));
        QVERIFY(!text->textCursor().hasSelection());
        // cancelled: nothing printed
        h.click(h.window->findChild<QPushButton*>(QStringLiteral("cmdDrucken")));
        QCOMPARE(h.dialogs.shown.size(), 3);
    }

    // The step buttons' drawn pictures: as many device pixels as the screen
    // density asks for (not the density squared), drawn, and greyed when
    // the button is disabled.
    void stepPicturesAtEveryDensity_data()
    {
        QTest::addColumn<qreal>("density");
        // Each density becomes a row named after its value.
        for (qreal density : {1.0, 1.5, 2.0})
            QTest::newRow(qPrintable(QString::number(density))) << density;
    }
    void stepPicturesAtEveryDensity()
    {
        QFETCH(qreal, density);
        for (StepPicture picture : {StepPicture::Left, StepPicture::Right, StepPicture::DoubleLeft,
                                    StepPicture::DoubleRight, StepPicture::Current}) {
            const QIcon icon = stepIcon(picture);
            const QImage normal = icon.pixmap(QSize(16, 16), density).toImage();
            // At density 1.5 a 16 × 16 picture has 24 × 24 device pixels, not 36 × 36, which would
            // come from applying the density twice.
            QCOMPARE(normal.size(), QSize(qRound(16 * density), qRound(16 * density)));
            QCOMPARE(normal.devicePixelRatio(), density);
            // A drawn centre pixel shows that the arrows are painted; Current is excused because
            // its circle is hollow.
            QVERIFY(normal.pixelColor(normal.width() / 2, normal.height() / 2).alpha() > 0 ||
                    picture == StepPicture::Current); // the circle's middle stays empty
            QVERIFY(icon.pixmap(QSize(16, 16), density, QIcon::Disabled).toImage() != normal);
        }
        // A zero size yields a null pixmap instead of a drawn one.
        QVERIFY(stepIcon(StepPicture::Left).pixmap(QSize(0, 0)).isNull());
    }

    void accessKeysAreUnambiguous()
    {
        Harness h(QStringLiteral("Liga1968.69"), {QStringLiteral("Liga1968.69")});
        // page() builds a tab on demand, so every tab's buttons exist before the window is
        // searched for them.
        for (int tab = 0; tab <= int(MainTab::Plan); ++tab) // every tab's buttons built
            h.window->page(MainTab(tab));
        QMap<QChar, QStringList> owners;
        auto mnemonic = [](const QString& text) {
            // The key is the character after the first '&', lowercased, so "&Ergebnisse" gives
            // 'e'; a text without '&' or ending in one gives a null character and is skipped.
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        };
        for (QAction* a : h.window->menuBar()->actions())
            if (!mnemonic(a->text()).isNull())
                owners[mnemonic(a->text())] << a->text();
        for (QAbstractButton* b : h.window->findChildren<QAbstractButton*>())
            if (!mnemonic(b->text()).isNull())
                owners[mnemonic(b->text())] << b->text();
        // Across the menu bar and every button, each key may belong to one text only; a clash
        // prints all the texts that share it.
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(QStringLiteral(", "))));
        QVERIFY(owners.contains(QLatin1Char('e')) && owners.contains(QLatin1Char('s')) && owners.contains(QLatin1Char('d')));
        QCOMPARE(owners.value(QLatin1Char('e')), QStringList{QStringLiteral("&Ergebnisse")});
        QVERIFY(h.window->findChild<QPushButton*>(QStringLiteral("cmdGesamtStat"))->isEnabled());
        QVERIFY(h.window->findChild<QPushButton*>(QStringLiteral("cmdSaisonStat"))->isEnabled());
        QVERIFY(h.window->findChild<QPushButton*>(QStringLiteral("cmdErgInput"))->isEnabled());
        QVERIFY(h.window->findChild<QPushButton*>(QStringLiteral("cmdOpenSaison"))->isEnabled());
        // Alt+L opens a season file, Alt+S the statistics menu
        QApplication::setActiveWindow(h.window.get());
        QTest::keyClick(h.window.get(), Qt::Key_L, Qt::AltModifier);
        // QTRY_VERIFY keeps polling because the button triggers its click after the key press
        // rather than during it.
        QTRY_VERIFY(!h.dialogs.shown.isEmpty()); // the button clicks itself a moment later
        QCOMPARE(h.dialogs.shown.last().kind, QStringLiteral("open"));
        QMenu* stats = h.window->findChild<QMenu*>(QStringLiteral("mnuStatistiken"));
        QApplication::setActiveWindow(h.window.get());
        QTest::keyClick(h.window.get(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(stats->isVisible());
        stats->close();
        // Every button of the row and every menu has its key, and no menu
        // has one twice.
        for (QAbstractButton* b : h.window->findChild<QWidget*>(QStringLiteral("buttonRow"))->findChildren<QAbstractButton*>())
            QVERIFY2(!mnemonic(b->text()).isNull(), qPrintable(b->text()));
        // A menu may turn up in both searches, which is harmless because the duplicate check runs
        // per menu.
        QList<QMenu*> menus{h.window->menuBar()->findChildren<QMenu*>()};
        menus << h.window->findChildren<QMenu*>();
        for (QMenu* menu : menus) {
            QMap<QChar, QStringList> inMenu;
            for (QAction* a : menu->actions()) {
                // Separators have no text and so no key to check.
                if (a->isSeparator())
                    continue;
                QVERIFY2(!mnemonic(a->text()).isNull(), qPrintable(a->text()));
                inMenu[mnemonic(a->text())] << a->text();
            }
            for (const QStringList& entries : std::as_const(inMenu))
                QVERIFY2(entries.size() == 1, qPrintable(entries.join(QStringLiteral(", "))));
        }
        for (QAction* a : h.window->menuBar()->actions())
            QVERIFY2(!mnemonic(a->text()).isNull(), qPrintable(a->text()));
        // the fetch the all-time window offers is the menu's
        QAction* fetch = h.window->findChild<QAction*>(QStringLiteral("mnuAktuelleErgebnisse"));
        // The fetch action is found by object name and must carry Ctrl+U as its shortcut.
        QVERIFY(fetch && fetch->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_U));
    }

    // The tabs behind the first are built when first shown: they show all
    // their widgets at once, focus that was in the table goes into them, and
    // their widgets still come after the tab bar and before the status
    // line's link when tabbing through the window.
    void laterTabsKeepTheKeyboardOrder()
    {
        Harness h(QStringLiteral("Liga2009.10"), {QStringLiteral("Liga2009.10")});
        auto* stand = h.window->findChild<QLabel*>(QStringLiteral("lblStand"));
        QVERIFY(stand);
        // Every round starts from the table tab with focus in the table, and the tabs come in a
        // mixed order, so each is built at a different point.
        for (int tab : {int(MainTab::Plan), int(MainTab::Home), int(MainTab::Form), int(MainTab::Away)}) {
            h.window->tabs()->setCurrentIndex(int(MainTab::Table));
            h.table()->setFocus();
            h.window->tabs()->setCurrentIndex(tab);
            QWidget* page = h.window->tabs()->currentWidget();
            QWidget* first = nullptr; // the first stop of the tab after the tab bar
            // The walk follows the focus chain from the tab bar and stops at the status label or
            // back at the window; the first visible, enabled widget that accepts Tab must lie
            // inside the new page.
            for (QWidget* w = h.window->tabs()->tabBar()->nextInFocusChain(); w != stand && w != h.window.get();
                 w = w->nextInFocusChain()) {
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    first = w;
                    break;
                }
            }
            QVERIFY2(first && page->isAncestorOf(first), qPrintable(QString::number(tab)));
            // focus in the table before goes into the tab, not onto the bare page
            QWidget* focused = h.window->focusWidget();
            QVERIFY2(focused != page && page->isAncestorOf(focused), qPrintable(QString::number(tab)));
            // drawn with all its widgets the first time it shows
            for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(w->isVisible() || w->testAttribute(Qt::WA_WState_ExplicitShowHide),
                         qPrintable(w->objectName()));
        }
    }

    void unreadableOrUnusualSeasons_data()
    {
        // Rows give the file bytes, the number of clubs the table should list, and whether one
        // message naming the file is expected.
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is missing
        QTest::addColumn<int>("clubs");
        QTest::addColumn<bool>("message");
        QTest::newRow("missing default season") << QByteArray() << 0 << true;
        QTest::newRow("damaged season") << QByteArray(" 18 \r\n 3 \r\n zwei \r\n") << 0 << true;
        // A 22-club season with 21 matchdays, written through SeasonFileWriter so the window must
        // read a size other than 18.
        Season big(22);
        big.seasonFileName = QStringLiteral("Liga2030.31");
        for (int i = 1; i <= 22; ++i)
            big.team(i) = Team{QStringLiteral("T%1").arg(i), QStringLiteral("Team %1").arg(i), 0, {}};
        for (int m = 1; m <= 21; ++m)
            for (int s = 1; s <= 22; ++s)
                big.setPairing(s, m, ((s - 1 + m) % 22) + 1);
        // One result on matchday 1 makes 1 the last played matchday, so stepping is tested at its
        // lower bound.
        big.setResult(big.pairing(1, 1), big.pairing(2, 1), QStringLiteral("2:0"));
        QTest::newRow("22 clubs") << SeasonFileWriter::toBytes(big) << 22 << false;
    }
    void unreadableOrUnusualSeasons()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, message);
        Harness h(QStringLiteral("Liga2030.31"), {}, [&bytes](MainWindowHarness& h) {
            QFile f(h.dataPath(QStringLiteral("Liga2030.31")));
            // Empty bytes write nothing, which leaves Liga2030.31 missing from the folder.
            if (!bytes.isEmpty() && f.open(QIODevice::WriteOnly))
                f.write(bytes);
        });
        QCOMPARE(h.dialogs.messages().size(), message ? 1 : 0);
        if (message)
            QVERIFY(h.dialogs.messages().first().contains(QStringLiteral("Liga2030.31")));
        QTEST(h.table()->topLevelItemCount(), "clubs");
        // every command still works or says why not
        const int shown = h.state.shownMatchday;
        QCOMPARE(shown, h.state.season.lastPlayedMatchday());
        h.click(h.window->overallPage()->stepBackButton()); // nothing before matchday 1
        // One step back lowers the matchday only above 1; the two forward steps then return to the
        // start, since nothing beyond the last played is shown.
        QCOMPARE(h.state.shownMatchday, shown > 1 ? shown - 1 : shown);
        h.click(h.window->overallPage()->stepForwardButton()); // nothing after the last played
        h.click(h.window->overallPage()->stepForwardButton());
        QCOMPARE(h.state.shownMatchday, shown);
        h.click(h.window->overallPage()->attackButton());
        QCOMPARE(h.window->overallPage()->caption()->text(), MainTexts::captionAttack);
        QTEST(h.table()->topLevelItemCount(), "clubs");
        const qsizetype messages = h.dialogs.messages().size();
        h.click(h.window->findChild<QToolButton*>(QStringLiteral("cmdNaechsteSaison")));
        QCOMPARE(h.dialogs.messages().size(), messages + 1);
        // Paging to the next season names liga2031.32 as missing and keeps the loaded season.
        QCOMPARE(h.dialogs.messages().last(), MainTexts::fileMissing(QStringLiteral("liga2031.32")));
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2030.31"));
        h.window->tabs()->setCurrentIndex(4);
        const QList<KickOff> games = h.window->planPage()->games();
        // With no game selected, a day later changes no kick-off date.
        h.click(h.window->findChild<QPushButton*>(QStringLiteral("cmdTagSpaeter"))); // no game selected
        QCOMPARE(h.window->planPage()->games().size(), games.size());
        for (qsizetype i = 0; i < games.size(); ++i)
            QCOMPARE(h.window->planPage()->games().at(i).dateText, games.at(i).dateText);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
