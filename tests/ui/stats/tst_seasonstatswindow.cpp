/*
 * Exercises SeasonStatsWindow through Qt Test on shipped seasons: each test builds a Harness,
 * clicks buttons by their command name and then checks the current panel, its caption, statArt,
 * the messages recorded in dialogs.shown and the season state. Harness loads the season, lets a
 * test change it before the window is built from the shared UiContext state, and shows the window.
 * Its line readers turn whichever panel is current into tab-joined text lines, so a test can
 * compare them with plainLines of what the statistic's compute function returns for the same
 * season. Several tests also require that the season is equal before and after a statistic runs.
 */
#include "common/Seasons.h"
#include "common/Shots.h"
#include "WholeDots.h"
#include "common/UiContext.h"
#include "stats/season/SeasonStatCatalogue.h"
#include "stats/season/SeasonStatTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/stats/SeasonStatButtons.h"
#include "ui/stats/SeasonStatsWindow.h"
#include "ui/common/Contrast.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace torvio;

namespace {

// Being a UiContext, it owns the state, the settings and the recording dialogs that the window is
// built on, so a test can read h.state and h.dialogs after it clicks.
struct Harness : UiContext
{
    // Held by pointer so that a test can replace the window with a new one built on the same
    // state, as the colour test does after changing a setting.
    std::unique_ptr<SeasonStatsWindow> window;

    // The change runs before the window is constructed, because the window reads the state when it
    // is built; an empty function leaves the shipped season as loaded, with no favourite set.
    explicit Harness(const QString& file, const std::function<void(Season&)>& change = {})
    {
        state.season = shippedSeason(file);
        if (change)
            change(state.season);
        window = std::make_unique<SeasonStatsWindow>(state, *settings, dialogs);
        window->show();
    }
    void click(const QString& command) const
    {
        QTest::mouseClick(window->button(command), Qt::LeftButton);
    }
    // Reads only columns 0 to 6; column 7 of the list is hidden, so its contents never enter the
    // compared lines.
    QStringList listLines() const
    {
        QStringList out;
        QTreeWidget* list = window->listView();
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells.append(list->topLevelItem(r)->text(c));
            out.append(cells.join(QLatin1Char('\t')));
        }
        return out;
    }
    QStringList gridLines() const
    {
        // The first output line is the header: an empty corner cell, then one caption per column.
        // Each following line starts with the row's vertical header, and cells that have no item
        // come out as empty strings, so an empty grid still yields one line per row.
        QTableWidget* grid = window->placementGrid();
        QStringList header{QString()};
        for (int c = 0; c < grid->columnCount(); ++c)
            header.append(grid->horizontalHeaderItem(c)->text());
        QStringList out{header.join(QLatin1Char('\t'))};
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells{grid->verticalHeaderItem(r)->text()};
            for (int c = 0; c < grid->columnCount(); ++c)
                cells.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
            out.append(cells.join(QLatin1Char('\t')));
        }
        return out;
    }
    // What the shown panel shows, line by line.
    QStringList shownLines() const
    {
        // Any panel that is neither the text frame nor the list frame is read as the placement
        // grid.
        QWidget* panel = window->panels()->currentWidget();
        if (panel == window->textFrame())
            return window->textBox()->toPlainText().split(QLatin1Char('\n'));
        if (panel == window->listFrame())
            return listLines();
        return gridLines();
    }
};

// Blanks every result of the season; matchdays and games are counted from 1, and each game is
// addressed by its home and away team.
void clearResults(Season& s)
{
    for (int m = 1; m <= s.matchdayCount(); ++m)
        for (int g = 1; g <= s.gamesPerMatchday(); ++g)
            s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
}

} // namespace

class TestSeasonStatsWindow : public QObject
{
    Q_OBJECT
private slots:
    // With a favourite set, the window opens on the list of runs without defeat, with statArt 1
    // and no button clicked.
    void opensOnTheRunsWithoutDefeat()
    {
        Harness h(QStringLiteral("Liga2009.10"),
                  [](Season& s) { s.favouriteShort = QStringLiteral("HSV"); });
        QCOMPARE(h.window->windowTitle(), QStringLiteral("  Saisonstatistiken"));
        QCOMPARE(h.window->findChild<QLabel*>(QStringLiteral("lblSaison"))->text(),
                 QStringLiteral("2009.10"));
        QCOMPARE(h.window->panels()->currentWidget(), h.window->listFrame());
        QCOMPARE(h.window->panelCaption(), QStringLiteral(" Aktuell am längsten ohne Niederlage "));
        QCOMPARE(h.window->statArt(), 1);
        QTreeWidget* list = h.window->listView();
        // Eight columns, of which only the first seven are visible; the hidden eighth holds a
        // 16-character text in every row.
        QCOMPARE(list->columnCount(), 8);
        QVERIFY(list->isColumnHidden(7));
        QCOMPARE(list->headerItem()->text(6), QStringLiteral("Pkt"));
        QCOMPARE(list->topLevelItemCount(), 18);
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = list->topLevelItem(r);
            QVERIFY(item->font(1).bold());
            const bool favourite = item->text(0) == QLatin1String("Hamburger SV");
            QCOMPARE(item->font(0).bold(), favourite);
            // The favourite's row is marked by a bold, red club name, while column 1 is bold in
            // every row.
            QCOMPARE(item->foreground(0).color() == QColor(255, 0, 0), favourite);
            QCOMPARE(item->text(7).size(), 16);
        }
        // the buttons, top to bottom, and the club chooser on the favourite
        QStringList captions;
        for (const SeasonStatDef& def : seasonStatCatalogue())
            captions << h.window->button(def.command)->text();
        QCOMPARE(captions.first(), QStringLiteral("Am längsten ohne Niederlage"));
        QCOMPARE(captions.last(), QStringLiteral("Torreichste Spiele"));
        QCOMPARE(h.window->button(QStringLiteral("leaders"))->toolTip(),
                 QStringLiteral(" Alle Tabellenführer der Saison "));
        QCOMPARE(h.window->teamChooser()->count(), 18);
        // The chooser's entries carry a trailing space, and the favourite is preselected in it.
        QCOMPARE(h.window->teamChooser()->itemText(0), QStringLiteral("VfL Wolfsburg "));
        QCOMPARE(h.window->teamChooser()->currentText(), QStringLiteral("Hamburger SV "));
        QCOMPARE(h.window->placementGrid()->rowCount(), 18);
        // The grid has one row per club and one column per matchday: 18 clubs play 2 × 17 = 34
        // matchdays.
        QCOMPARE(h.window->placementGrid()->columnCount(), 34);
    }

    // Every statistic of the catalogue has exactly one button.
    void buttonsCoverCatalogue()
    {
        QStringList commands;
        for (const SeasonStatButton& button : seasonStatButtons())
            commands << button.command;
        QStringList statistics;
        for (const SeasonStatDef& def : seasonStatCatalogue())
            statistics << def.command;
        // The comparison is between ordered lists, so the buttons must also follow the catalogue's
        // order, and a button missing or repeated makes the lists differ.
        QCOMPARE(commands, statistics);
    }

    void everyButton_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("statArt");
        // One data row per button; a statArt of 0 in the button table skips the statArt check
        // below.
        for (const SeasonStatButton& button : seasonStatButtons())
            QTest::newRow(qPrintable(button.command)) << button.command << button.statArt;
    }
    void everyButton()
    {
        QFETCH(QString, command);
        QFETCH(int, statArt);
        QVERIFY(findSeasonStat(command));
        Harness h(QStringLiteral("Liga2013.14"),
                  [](Season& s) { s.favouriteShort = QStringLiteral("FCB"); });
        // A copy taken before the click, so that the final comparison proves running a statistic
        // leaves the season unchanged.
        const Season before = h.state.season;
        const SeasonStatDef& def = *findSeasonStat(command);
        h.click(command);
        // The recording dialogs stay empty when no message box is raised.
        QVERIFY(h.dialogs.shown.isEmpty());
        QCOMPARE(h.window->panelCaption(), def.panelCaption);
        QGroupBox* expectedPanel = def.panel == StatPanel::Text   ? h.window->textFrame()
                                   : def.panel == StatPanel::List ? h.window->listFrame()
                                                                  : h.window->placementsFrame();
        QCOMPARE(h.window->panels()->currentWidget(), expectedPanel);
        if (statArt != 0)
            QCOMPARE(h.window->statArt(), statArt);
        // The panel shows exactly what the statistic computes.
        const SeasonStatResult result =
            def.compute(h.state.season, {h.state.season.favouriteIndex()});
        QCOMPARE(h.shownLines(), plainLines(result));
        QCOMPARE(h.state.season, before);
        saveShot(*h.window, QStringLiteral("seasonstats-") + command);
    }

    // Enter presses the button that has the focus and nothing else: in a
    // report, the list or the grid it leaves the statistic shown.
    void enterRunsWhatHasTheFocus_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("expected");
        QTest::newRow("report") << "win-series" << "rtfBox" << "win-series";
        QTest::newRow("list") << "leaders" << "lvSaisStat" << "leaders";
        QTest::newRow("grid") << "placements" << "grdPlatz" << "placements";
        QTest::newRow("button") << "leaders" << "cmdTorrSpiele" << "highest-scoring";
        QTest::newRow("first button") << "win-series" << "cmdohneNied" << "no-defeat";
    }
    void enterRunsWhatHasTheFocus()
    {
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QFETCH(QString, expected);
        Harness h(QStringLiteral("Liga2013.14"),
                  [](Season& s) { s.favouriteShort = QStringLiteral("FCB"); });
        // The window must be active before keys are sent, or the key events would not reach the
        // focused widget.
        h.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        h.click(shown);
        // The focus column holds an object name; the test fails at once if no child widget carries
        // that name.
        auto* target = h.window->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        // Both the main Return key and the keypad Enter key are sent, and after them the caption
        // must still be that of the expected statistic.
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QCOMPARE(h.window->panelCaption(), findSeasonStat(expected)->panelCaption);
        QVERIFY(h.dialogs.shown.isEmpty());
        QVERIFY(h.window->isVisible());
    }

    // The list's columns span its width from the first statistic on, at
    // every window size, without a horizontal scroll bar.
    void listColumnsFillTheList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("widen");
        QTest::newRow("opening") << QString() << 0;
        QTest::newRow("opening, wider") << QString() << 300;
        QTest::newRow("leaders") << "leaders" << 0;
        QTest::newRow("no goal, wider") << "no-goal" << 200;
    }
    void listColumnsFillTheList()
    {
        QFETCH(QString, command);
        QFETCH(int, widen);
        Harness h(QStringLiteral("Liga2009.10"));
        // Waiting for exposure gives the list its real size; the optional widening follows before
        // any click.
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        if (widen)
            h.window->resize(h.window->width() + widen, h.window->height());
        if (!command.isEmpty())
            h.click(command);
        QTreeWidget* list = h.window->listView();
        QHeaderView* header = list->header();
        // QTRY_COMPARE polls, because the header may take its final width only after pending
        // layout events have been processed.
        QTRY_COMPARE(header->length(), list->viewport()->width());
        QCOMPARE(header->width(), list->viewport()->width());
        // A scroll bar maximum of 0 means nothing can be scrolled sideways.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        // the club column is the widest; the games column is wider than the counts
        for (int c = 1; c < 7; ++c)
            QVERIFY(header->sectionSize(0) > header->sectionSize(c));
        QVERIFY(header->sectionSize(1) > header->sectionSize(2));
    }

    // The chooser's caption and its highlighted entry read on any panel colour.
    void chooserReadsOnEveryBackground_data()
    {
        QTest::addColumn<int>("panelColour");
        QTest::newRow("green") << 32768;
        QTest::newRow("white") << 0xffffff;
        QTest::newRow("light yellow") << 0xe0fefe;
        QTest::newRow("navy") << 0x800000;
    }
    void chooserReadsOnEveryBackground()
    {
        QFETCH(int, panelColour);
        Harness h(QStringLiteral("Liga2009.10"));
        // The setting is changed after the Harness has built its window, so a new window is built
        // here; assigning to the pointer destroys the first one.
        h.settings->setNumber(SettingKey::HGWinColor, panelColour);
        h.window = std::make_unique<SeasonStatsWindow>(h.state, *h.settings, h.dialogs);
        h.window->show();
        // No favourite is set, so this click opens the chooser's popup, which the checks on the
        // popup palette below rely on.
        h.click(QStringLiteral("placements"));
        const QColor panel = colourFromNumber(panelColour);
        auto* label = h.window->findChild<QLabel*>(QStringLiteral("Label2"));
        QCOMPARE(label->text(), QStringLiteral("Saisonplatzierungen von"));
        // The label's text colour must be what textColourOn gives for the panel colour taken from
        // the setting.
        QCOMPARE(label->palette().color(label->foregroundRole()), textColourOn(panel));
        QAbstractItemView* popup = h.window->teamChooser()->view();
        QTRY_VERIFY(popup->isVisible());
        // Selecting an entry makes the popup draw a highlighted row, whose colours the next checks
        // read.
        popup->setCurrentIndex(popup->model()->index(2, 0));
        const QPalette p = popup->palette();
        QCOMPARE(p.color(QPalette::HighlightedText), textColourOn(p.color(QPalette::Highlight)));
        QCOMPARE(p.color(QPalette::Text), textColourOn(p.color(QPalette::Base)));
        QVERIFY(p.color(QPalette::Highlight) != p.color(QPalette::Base));
        saveShot(*h.window, QStringLiteral("seasonstats-chooser-") + QTest::currentDataTag());
    }

    void listStylesAndReportFonts()
    {
        // With its games blanked, club 6 has no result at all, which is meant to give a run of
        // zero games.
        Harness h(QStringLiteral("Liga2013.14"), [](Season& s) {
            s.favouriteShort = QStringLiteral("FCB");
            // club 6 without any result: a run of no games
            for (int m = 1; m <= s.matchdayCount(); ++m)
                for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                    if (s.homeTeam(g, m) == 6 || s.awayTeam(g, m) == 6)
                        s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
        });
        // In the opening list of runs, the last of the 18 rows shows 0 games and is grey in all
        // seven visible columns.
        QTreeWidgetItem* last = h.window->listView()->topLevelItem(17);
        QCOMPARE(last->text(1), QStringLiteral("0"));
        for (int c = 0; c < 7; ++c)
            QCOMPARE(last->foreground(c).color(), QColor(192, 192, 192));
        h.click(QStringLiteral("leaders"));
        QTreeWidgetItem* first = h.window->listView()->topLevelItem(0);
        QCOMPARE(first->text(1), QStringLiteral("1. SpTg"));
        h.click(QStringLiteral("win-series"));
        QTextEdit* box = h.window->textBox();
        QCOMPARE(box->document()->begin().blockFormat().leftMargin(), 200.0 / 15.0);
        // After the report is filled, the text cursor is left at the start of the document.
        QCOMPARE(box->textCursor().position(), 0);
        // the favourite's name is bold wherever it stands
        const int at = box->toPlainText().indexOf(QStringLiteral("FC Bayern München"));
        QVERIFY(at > 0);
        QTextCursor c(box->document());
        // Position at + 1 reads the format of the name's first character, because charFormat
        // describes the character before the cursor.
        c.setPosition(at + 1);
        QVERIFY(c.charFormat().font().bold());
        QVERIFY(c.charFormat().font().fixedPitch());
        QCOMPARE(c.charFormat().font().styleHint(), QFont::TypeWriter);
        h.click(QStringLiteral("highest-scoring"));
        // The next report brings its own font size and a zero left margin rather than keeping the
        // margin of the win-series report.
        QCOMPARE(box->document()->defaultFont().pointSizeF(), 11.0);
        QCOMPARE(box->document()->begin().blockFormat().leftMargin(), 0.0);
    }

    void messagesKeepThePanelContent()
    {
        // clearResults runs before the window is built, so every statistic sees a season without
        // any result.
        Harness h(QStringLiteral("Liga2009.10"), clearResults);
        // every run of the season without results is empty and grey
        QCOMPARE(h.window->listView()->topLevelItem(0)->foreground(0).color(),
                 QColor(192, 192, 192));
        h.click(QStringLiteral("win-series"));
        const QString seriesText = h.window->textBox()->toPlainText();
        QVERIFY(seriesText.contains(QStringLiteral("Keine Mannschaft hat (bislang)")));
        h.click(QStringLiteral("goals-per-matchday"));
        // This statistic raises the no-results message with a Stop icon; its caption is still set,
        // but the text box keeps the earlier report.
        QCOMPARE(h.dialogs.messages(), QStringList{SeasonStatTexts::noResults});
        QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        QCOMPARE(h.window->panelCaption(), QStringLiteral(" Tore pro Spieltag "));
        QCOMPARE(h.window->textBox()->toPlainText(), seriesText);
        // the leaders leave no rows of the runs under their caption
        QVERIFY(h.window->listView()->topLevelItemCount() > 0);
        h.click(QStringLiteral("leaders"));
        // The leaders raise a second message, yet switch to their list type and caption and clear
        // the rows left by the runs.
        QCOMPARE(h.dialogs.messages().size(), 2);
        QCOMPARE(h.window->statArt(), 8);
        QCOMPARE(h.window->panelCaption(), QStringLiteral(" Tabellenführer "));
        QCOMPARE(h.window->listView()->topLevelItemCount(), 0);
    }

    // Without a favourite the button opens the placements panel with its
    // chooser focused and open; the club chosen there shows its placements.
    void placementsWithoutFavourite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("row");
        QTest::newRow("first club") << "Liga1991.92" << 0;
        QTest::newRow("sixth club") << "Liga2009.10" << 5;
    }
    void placementsWithoutFavourite()
    {
        QFETCH(QString, file);
        QFETCH(int, row);
        Harness h(file);
        QComboBox* chooser = h.window->teamChooser();
        // Without a favourite the chooser starts with no entry selected and shows its placeholder.
        QCOMPARE(chooser->currentIndex(), -1);
        QCOMPARE(chooser->placeholderText(), QStringLiteral(" Mannschaft wählen "));
        h.click(QStringLiteral("placements"));
        QVERIFY(h.dialogs.shown.isEmpty());
        QCOMPARE(h.window->panels()->currentWidget(), h.window->placementsFrame());
        QCOMPARE(h.window->statArt(), 7);
        QCOMPARE(h.window->focusWidget(), chooser);
        QAbstractItemView* popup = chooser->view();
        QTRY_VERIFY(popup->isVisible());
        // Before any club is chosen, every data cell of the grid is empty; mid(1) skips the header
        // line and, on each line, the row caption.
        for (const QString& line : h.gridLines().mid(1))
            QVERIFY(line.split(QLatin1Char('\t')).mid(1).join(QString()).isEmpty());
        const QModelIndex item = popup->model()->index(row, 0);
        // Choosing happens in the popup itself: make the entry current, then press Return, which
        // must close the popup.
        popup->setCurrentIndex(item);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(chooser->currentIndex(), row);
        QVERIFY(h.dialogs.shown.isEmpty());
        // Chooser rows count from 0 and clubs from 1, so row 5 is club 6.
        QCOMPARE(h.shownLines(), plainLines(findSeasonStat(QStringLiteral("placements"))
                                                ->compute(h.state.season, {row + 1})));
    }

    void choosingAClubShowsItsPlacements()
    {
        Harness h(QStringLiteral("Liga1991.92")); // 20 clubs, 38 matchdays
        QComboBox* chooser = h.window->teamChooser();
        chooser->setFocus();
        // With no entry selected, Down picks the first club, and that alone switches to the
        // placements panel without clicking the button.
        QTest::keyClick(chooser, Qt::Key_Down); // the first club
        QCOMPARE(h.window->panels()->currentWidget(), h.window->placementsFrame());
        QCOMPARE(h.window->statArt(), 7);
        QTableWidget* grid = h.window->placementGrid();
        QCOMPARE(grid->rowCount(), 20);
        QCOMPARE(grid->columnCount(), 38);
        int marks = 0;
        // Each of the 38 matchday columns must hold exactly one non-empty cell, the chosen club's
        // placement, so 38 marks in all.
        for (int c = 0; c < 38; ++c) {
            int inColumn = 0;
            for (int r = 0; r < 20; ++r)
                inColumn += grid->item(r, c) && !grid->item(r, c)->text().isEmpty();
            QCOMPARE(inColumn, 1);
            marks += inColumn;
        }
        QCOMPARE(marks, 38);
        QCOMPARE(
            h.shownLines(),
            plainLines(findSeasonStat(QStringLiteral("placements"))->compute(h.state.season, {1})));
        saveShot(*h.window, QStringLiteral("seasonstats-placements-20-clubs"));
        // the dots stand whole at every size of the window
        for (const QSize size : {QSize(700, 520), QSize(1000, 700), QSize(1500, 1000)}) {
            h.window->resize(size);
            // Processing events lets the grid take its new size before it is inspected.
            QApplication::processEvents();
            const QString cut = cutDot(*grid);
            // cutDot returns an empty string when no dot in the grid is cut; otherwise its text is
            // reported together with the window size.
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height()) + cut));
        }
        // The close button hides the window.
        QTest::mouseClick(h.window->findChild<QPushButton*>(QStringLiteral("cmdBeenden")),
                          Qt::LeftButton);
        QVERIFY(!h.window->isVisible());
    }

    // The main window opens the statistics modally from its button and its
    // menu entry; closing them leaves the main window as it was.
    void opensFromTheMainWindow()
    {
        UiContext c;
        // The season file is copied into a data folder inside the context's directory, and the
        // season setting names it, so that startUp can load it.
        QDir().mkpath(c.dir.filePath(QStringLiteral("Daten")));
        QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/Liga2009.10"),
                    c.dir.filePath(QStringLiteral("Daten/Liga2009.10")));
        c.settings->setText(SettingKey::Saison, QStringLiteral("Liga2009.10"));
        c.state.programFolder = c.dir.path();
        c.state.dataFolder = DataFolder::inProgramFolder(c.dir.path());
        MainWindow main(c.state, *c.settings, c.dialogs);
        main.startUp();
        main.show();
        // A matchday set before the statistics are opened, so the test can show that opening and
        // closing them leaves it unchanged.
        c.state.shownMatchday = 12;
        QStringList seen;
        auto closeWhenOpen = [&seen] {
            // Scheduled before the click because the modal window blocks until it closes; the zero
            // timer fires inside its event loop, records the season label and clicks close. If no
            // modal widget is active, nothing is recorded and the comparison of seen fails.
            QTimer::singleShot(0, [&seen] {
                auto* stats = qobject_cast<SeasonStatsWindow*>(QApplication::activeModalWidget());
                if (!stats)
                    return;
                seen << stats->findChild<QLabel*>(QStringLiteral("lblSaison"))->text();
                QTest::mouseClick(stats->findChild<QPushButton*>(QStringLiteral("cmdBeenden")),
                                  Qt::LeftButton);
            });
        };
        auto* button = main.findChild<QPushButton*>(QStringLiteral("cmdSaisonStat"));
        QVERIFY(button->isEnabled());
        closeWhenOpen();
        QTest::mouseClick(button, Qt::LeftButton);
        QAction* entry = nullptr;
        for (QAction* a : main.findChild<QMenu*>(QStringLiteral("mnuStatistiken"))->actions())
            if (a->text().remove(QLatin1Char('&')) == QLatin1String("Saisonstatistiken"))
                entry = a;
        QVERIFY(entry && entry->isEnabled());
        closeWhenOpen();
        entry->trigger();
        // One entry per opening proves that both the button and the menu entry opened the window
        // on the loaded season.
        QCOMPARE(seen, (QStringList{"2009.10", "2009.10"}));
        QCOMPARE(c.state.shownMatchday, 12);
        QVERIFY(c.dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TestSeasonStatsWindow)
#include "tst_seasonstatswindow.moc"
