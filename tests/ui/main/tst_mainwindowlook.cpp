/*
 * Checks with Qt Test how the main window looks and fits: each slot builds a Harness, which writes
 * the shipped 2009/10 season into a program folder, lets a lambda change settings or files, then
 * starts the window. The slots then look at its widgets directly. They compare the window size
 * against a default reference window, measure column edges through header viewport positions and
 * font metrics, and read label palettes. One slot compares grabbed images with and without
 * keyboard focus. Screenshots are saved along the way with saveShot or shot. The prepare lambda
 * runs after the season file is written and before start(), so it can remove or overwrite that
 * file and its settings are in place when the window starts.
 */
#include "common/Seasons.h"
#include "common/Shots.h"
#include "season/SeasonFileWriter.h"
#include "season/Settings.h"
#include "ui/common/WindowStyle.h"
#include "ui/main/MainTexts.h"
#include "ui/main/FormCurvePage.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverallTablePage.h"
#include "ui/main/PlanPage.h"
#include "support/MainWindowHarness.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace torvio;

namespace {

// A club name far wider than the name column, used to check that the window keeps its size and
// that the table cuts the name and gives it a tooltip.
const QString kLongName = QStringLiteral(
    "Ballspielverein Borussia 09 e. V. Dortmund und Umgebung mit einem sehr langen Zusatz X");

// A program folder with the shipped 2009/10 season (its first club renamed
// when longName is set), settings prepared by the caller, and the window.
struct Harness : MainWindowHarness
{
    // The order is fixed: write the season, run prepare, then start. This lets prepare delete or
    // rewrite the season file, as emptyState and planTabFitsTheWindow do. With both defaults the
    // shipped season is written unchanged, because team 1 is renamed only for a non-empty
    // longName.
    explicit Harness(const std::function<void(Harness&)>& prepare = {},
                     const QString& longName = {})
    {
        Season s = shippedSeason(QStringLiteral("Liga2009.10"));
        if (!longName.isEmpty())
            s.team(1).longName = longName;
        SeasonFileWriter::writeFile(s, dataPath(QStringLiteral("Liga2009.10")));
        if (prepare)
            prepare(*this);
        start();
    }

    // Looks the button up by object name with findChild on the window, so it yields null when no
    // QPushButton has that name.
    QWidget* button(const char* name) const
    {
        return window->findChild<QPushButton*>(QLatin1String(name));
    }
    // Whether the widget lies wholly inside the window.
    bool inside(const QWidget* w) const
    {
        // Maps the widget's top-left corner into window coordinates and compares that rectangle
        // with the window's own rect, which starts at (0,0). For example, a 80x30 widget at
        // (10,700) in a 720-high window reaches y 729, so it fails.
        const QRect r(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        return window->rect().contains(r);
    }
};

} // namespace

class TestMainWindowLook : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a screenshot name, the season setting, the tab font size as text and an
    // optional long club name. The "no season" row names a season that has no file in the folder.
    void keepsOneSize_data()
    {
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<QString>("longName");
        QTest::newRow("shipped") << "look-shipped"
                                 << "Liga2009.10"
                                 << "10" << QString();
        QTest::newRow("long club name") << "look-longname"
                                        << "Liga2009.10"
                                        << "10" << kLongName;
        QTest::newRow("tab font 5000") << "look-tabfont"
                                       << "Liga2009.10"
                                       << "5000" << QString();
        QTest::newRow("no season") << "look-noseason"
                                   << "Liga2030.31"
                                   << "10" << QString();
    }

    // Every row must produce the same size as a default window, and every check is repeated after
    // tab changes and paging.
    void keepsOneSize()
    {
        QFETCH(QString, shot);
        QFETCH(QString, season);
        QFETCH(QString, fontSize);
        QFETCH(QString, longName);
        // A default window gives the opening size, which must fit a 1366 x 768 screen with 40
        // pixels of height left over.
        const Harness reference;
        const QSize size = reference.window->size();
        QVERIFY2(size.width() <= 1366 && size.height() <= 768 - 40,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));

        Harness h(
            [&](Harness& x) {
                x.settings->setText(SettingKey::Saison, season);
                // Settings are stored as text here, so the extreme size 5000 reaches the window
                // unchanged.
                x.settings->setText(SettingKey::TabFontSize, fontSize);
                // a season not on file: the folder holds none, so none opens
                if (!QFile::exists(x.dataPath(season)))
                    QFile::remove(x.dataPath(QStringLiteral("Liga2009.10")));
            },
            longName);
        // The screenshot is taken before the checks, so it exists even when a check fails.
        saveShot(*h.window, shot);
        QCOMPARE(h.window->size(), size);
        QVERIFY(h.inside(h.button("cmdBeenden")));
        // all 30 columns of the table stand inside the window
        QTreeWidget* view = h.window->overallPage()->view();
        // Loops over logical columns, so right ends as the right edge, in viewport coordinates, of
        // the highest-numbered visible column.
        int right = 0;
        for (int c = 0; c < view->columnCount(); ++c) {
            if (!view->isColumnHidden(c))
                right = view->header()->sectionViewportPosition(c) + view->columnWidth(c);
        }
        // Maps that edge from the view into the window so it can be compared with the window
        // width.
        QVERIFY(view->mapTo(h.window.get(), QPoint(right, 0)).x() <= h.window->width());
        // the other tabs and paging leave the size alone
        for (int i = 1; i < 5; ++i) {
            h.window->tabs()->setCurrentIndex(i);
            QCOMPARE(h.window->size(), size);
        }
        h.window->tabs()->setCurrentIndex(0);
        // Three clicks on the step-back button page the overall table back, and the size must
        // still match afterwards.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(h.window->overallPage()->stepBackButton(), Qt::LeftButton);
        QCOMPARE(h.window->size(), size);
    }

    // The kick-off list shows "Uhrzeit" and a time whole, and all its
    // headings, also once every matchday is played and the list is empty.
    void kickOffListShowsItsColumns_data()
    {
        QTest::addColumn<QString>("season");
        QTest::addColumn<int>("games");
        // The second column gives the expected number of rows in the kick-off list. A season with
        // every matchday played leaves the list empty.
        QTest::newRow("season in progress") << "Liga2025.26" << 9;
        QTest::newRow("season over") << "Liga2009.10" << 0;
    }
    void kickOffListShowsItsColumns()
    {
        QFETCH(QString, season);
        // Puts the named season into the folder and selects it, so the window opens on that
        // season.
        const Harness h([&](Harness& x) {
            x.copyIn({season});
            x.settings->setText(SettingKey::Saison, season);
        });
        h.window->tabs()->setCurrentIndex(4);
        QTreeWidget* list = h.window->planPage()->kickOffView();
        QTEST(list->topLevelItemCount(), "games");
        QVERIFY(list->isVisible());
        saveShot(*h.window, QStringLiteral("plan-") + season);
        // Column 1 must be strictly wider than the widest of its heading (in the header font) and
        // a sample time (in the list font).
        const int time = std::max(list->header()->fontMetrics().horizontalAdvance(QStringLiteral("Uhrzeit")),
                                  list->fontMetrics().horizontalAdvance(QStringLiteral("22:00")));
        QVERIFY2(list->columnWidth(1) > time, qPrintable(QStringLiteral("%1 <= %2").arg(list->columnWidth(1)).arg(time)));
        // The right edge of column 3 must lie inside the viewport, which also holds when the list
        // has no rows.
        QVERIFY(list->header()->sectionViewportPosition(3) + list->columnWidth(3) <= list->viewport()->width());
    }

    // The form curves stand whole, as far as the window has room.
    void formCurvesStandWhole()
    {
        const Harness h;
        // Tab 3 holds the form curves, and the view is looked up by object name.
        h.window->tabs()->setCurrentIndex(3);
        auto* view = h.window->findChild<QTreeWidget*>(QStringLiteral("lvFormkurven"));
        QVERIFY(view && view->isVisible());
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            for (int c = 9; c < 12; ++c) {
                const QTreeWidgetItem* item = view->topLevelItem(row);
                QVERIFY2(QFontMetrics(item->font(c)).horizontalAdvance(item->text(c)) < view->columnWidth(c),
                         qPrintable(item->text(c)));
            }
        const int right = view->header()->sectionViewportPosition(11) + view->columnWidth(11);
        QVERIFY(right <= view->viewport()->width());
        // Besides its columns, the view itself must end inside the window.
        QVERIFY(view->mapTo(h.window.get(), QPoint(view->width(), 0)).x() <= h.window->width());
        // the legend explains every sign of the curves, the point of a
        // matchday not yet played too, and stands whole in the window
        auto* legend = h.window->findChild<QLabel*>(QStringLiteral("lblLegende"));
        QVERIFY(legend->text().contains(QStringLiteral(".-noch nicht gespielt")));
        QVERIFY(h.inside(legend));
        // A legend narrower than its size hint would be squeezed, so its width must reach at least
        // the hint.
        QVERIFY(legend->width() >= legend->sizeHint().width());
        h.shot(QStringLiteral("form-curves"));
    }

    // Finds the row whose column 2 holds the long name. Its tooltip must carry the full name, and
    // the column must be narrower than the name's width, so the shown text is cut. The test passes
    // on the first match and fails if no row has the name.
    void longNamesAreCutWithTheirTooltip()
    {
        const Harness h({}, kLongName);
        QTreeWidget* view = h.window->overallPage()->view();
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = view->topLevelItem(row);
            if (item->text(2) == kLongName) {
                QCOMPARE(item->toolTip(2), kLongName);
                QVERIFY(view->columnWidth(2) < view->fontMetrics().horizontalAdvance(kLongName));
                return;
            }
        }
        QFAIL("the long name is not in the table");
    }

    // Three ways a selected start season can be unusable: it has no file, its file holds text in
    // another form, or its file is zero bytes long.
    void emptyState_data()
    {
        QTest::addColumn<QString>("season");
        QTest::newRow("missing start file") << "Liga2030.31";
        QTest::newRow("damaged start file") << "Liga2031.32";
        QTest::newRow("empty start file") << "Liga2032.33";
    }

    void emptyState()
    {
        QFETCH(QString, season);
        Harness h([&](Harness& x) {
            // only the start file, if any: no other season to fall back on
            QFile::remove(x.dataPath(QStringLiteral("Liga2009.10")));
            x.settings->setText(SettingKey::Saison, season);
            QFile start(x.dataPath(season));
            // For the missing case nothing is written, for the damaged case two short lines are
            // written, and for the empty case the file is opened and left empty.
            if (season != QLatin1String("Liga2030.31") && start.open(QIODevice::WriteOnly))
                start.write(season == QLatin1String("Liga2031.32") ? "18\nkein Saisonformat\n" : "");
        });
        QCOMPARE(h.window->seasonCaption()->text(), MainTexts::noSeason);
        // "keine Saison" once, without the prefix " Saison" before it
        QStringList caption;
        // Collects the texts of every visible label beside the caption, so a second label such as
        // a prefix would show up in the list.
        for (const QLabel* l : h.window->seasonCaption()->parentWidget()->findChildren<QLabel*>())
            if (l->isVisible())
                caption << l->text();
        QCOMPARE(caption, QStringList{MainTexts::noSeason});
        // no empty table stands there as a stub
        QCOMPARE(h.window->overallPage()->view()->topLevelItemCount(), 0);
        QVERIFY(!h.window->overallPage()->view()->isVisible());
        saveShot(*h.window, QStringLiteral("empty-state"));
        QVERIFY(!h.window->overallPage()->caption()->isVisible());
        QCOMPARE(h.window->planPage()->planText()->toPlainText(), MainTexts::planNoSeason);
        // Clears the recorded dialogs, so only messages from the next- and previous-season buttons
        // are checked against names of LIGA1. and LIGA0. files.
        h.dialogs.shown.clear();
        QTest::mouseClick(h.window->findChild<QToolButton*>(QStringLiteral("cmdNaechsteSaison")),
                          Qt::LeftButton);
        QTest::mouseClick(h.window->findChild<QToolButton*>(QStringLiteral("cmdVorherigeSaison")),
                          Qt::LeftButton);
        for (const QString& m : h.dialogs.messages())
            QVERIFY2(!m.contains(QStringLiteral("LIGA1.")) && !m.contains(QStringLiteral("LIGA0.")),
                     qPrintable(m));
        // " Aktuelle Tabelle " in a folder without any season file
        if (season == QLatin1String("Liga2030.31")) {
            h.dialogs.shown.clear();
            // With no season file at all, the current-table button must show exactly one message,
            // the one for no loaded season.
            h.click(h.window->overallPage()->currentButton());
            QCOMPARE(h.dialogs.messages(), QStringList{MainTexts::noSeasonLoaded});
        }
    }

    void emptySeasonSettingOpensTheSeasonOnFile()
    {
        // With an empty Saison setting, the window opens the only season in the folder and shows
        // no dialog.
        const Harness h([](Harness& x) { x.settings->setText(SettingKey::Saison, QString()); });
        QCOMPARE(h.window->seasonCaption()->text(), QStringLiteral("2009.10"));
        QVERIFY(h.dialogs.shown.isEmpty());
    }

    void textReadsOnTheBackground_data()
    {
        QTest::addColumn<QString>("shot");
        QTest::addColumn<int>("background");
        QTest::addColumn<QColor>("text");
        // The colour is packed as red + 256 * green + 65536 * blue: light yellow is 255/255/200
        // and needs black text. Dark green is 0/100/0 and dark blue is 0/0/96, and both need white
        // text.
        QTest::newRow("light yellow")
            << "look-light" << (255 + 256 * 255 + 65536 * 200) << QColor(Qt::black);
        QTest::newRow("dark green") << "look-dark" << 256 * 100 << QColor(Qt::white);
        QTest::newRow("dark blue") << "look-darkblue" << 65536 * 96 << QColor(Qt::white);
    }

    void textReadsOnTheBackground()
    {
        QFETCH(QString, shot);
        QFETCH(int, background);
        QFETCH(QColor, text);
        const Harness h(
            [&](Harness& x) { x.settings->setNumber(SettingKey::HGColor, background); });
        saveShot(*h.window, shot);
        // The season caption is built before or with the colours, so it is checked first.
        QCOMPARE(h.window->seasonCaption()->palette().color(QPalette::WindowText), text);
        // the captions of tabs built after the colours were set
        auto* legend = h.window->formPage()->findChild<QLabel*>(QStringLiteral("lblLegende"));
        QVERIFY(legend);
        QCOMPARE(legend->palette().color(QPalette::WindowText), text);
        // The plan page's caption must follow the background as well.
        auto* planCaption = h.window->planPage()->findChild<QLabel*>(QStringLiteral("lblSptZeiten"));
        QCOMPARE(planCaption->palette().color(QPalette::WindowText), text);
    }

    // The plan tab at the opening size: the text box lies whole inside the
    // window with its scroll bars, the print button below it, not over it.
    void planTabFitsTheWindow()
    {
        // Rewrites the season with the results of matchday 21 onward cleared, so the plan lists
        // unplayed games and its text outgrows the box.
        Harness h([](Harness& h) {
            Season s = shippedSeason(QStringLiteral("Liga2009.10"));
            for (int m = 21; m <= s.matchdayCount(); ++m)
                for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                    s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
            QVERIFY(SeasonFileWriter::writeFile(s, h.dataPath(QStringLiteral("Liga2009.10"))));
        });
        h.window->tabs()->setCurrentIndex(int(MainTab::Plan));
        // Processing events lets the tab change and layout settle before widget positions are
        // measured.
        QApplication::processEvents();
        auto* text = h.window->findChild<QTextEdit*>(QStringLiteral("rtfSpTgPlan"));
        auto* print = h.window->findChild<QPushButton*>(QStringLiteral("cmdDrucken"));
        h.shot(QStringLiteral("plan-tab"));
        QVERIFY(h.inside(text));
        QVERIFY(h.inside(print));
        const QRect textRect(text->mapTo(h.window.get(), QPoint(0, 0)), text->size());
        const QRect printRect(print->mapTo(h.window.get(), QPoint(0, 0)), print->size());
        // Lying inside the window is not enough: the print button must not cover any part of the
        // text box.
        QVERIFY(!textRect.intersects(printRect));
        // The horizontal bar may stay hidden only when the text needs no sideways scrolling
        // (maximum 0).
        QVERIFY(text->horizontalScrollBar()->isVisible() || text->horizontalScrollBar()->maximum() == 0);
        QVERIFY(text->verticalScrollBar()->isVisible());
    }

    // The keyboard focus shows on the green tab strip and on the buttons:
    // moving it there by keyboard changes a good many pixels strongly.
    void focusIsVisible()
    {
        // installFocusFrames is called before the window is built, so the window's widgets are
        // created after it.
        installFocusFrames();
        Harness h;
        h.window->activateWindow();
        // Focus only shows in an active window, so the test waits for activation before grabbing.
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        QWidget* button = h.button("cmdSpieltage");
        QWidget* bar = h.window->tabs()->tabBar();
        for (QWidget* w : {button, bar}) {
            // Moving focus to the window first gives an unfocused image of the widget to compare
            // against.
            h.window->setFocus();
            const QImage without = w->grab().toImage();
            w->setFocus(Qt::TabFocusReason);
            h.window->setAttribute(Qt::WA_KeyboardFocusChange); // as the Tab key sets it
            QVERIFY(w->hasFocus());
            const QImage with = w->grab().toImage();
            saveShot(*w, QStringLiteral("focus-") + w->objectName());
            // Counts pixels where any colour channel changes by at least 128. For example, 0/128/0
            // turning into 255/255/255 counts, but a change of 100 in every channel does not. At
            // least 40 such pixels are required.
            int strong = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x) {
                    const QColor a = with.pixelColor(x, y);
                    const QColor b = without.pixelColor(x, y);
                    strong += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                        std::abs(a.blue() - b.blue())}) >= 128;
                }
            QVERIFY2(strong >= 40, qPrintable(QStringLiteral("%1: %2").arg(w->objectName()).arg(strong)));
        }
        // The last screenshot shows the whole window with focus on the tab strip.
        h.window->tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        saveShot(*h.window, QStringLiteral("focus-window"));
    }
};

QTEST_MAIN(TestMainWindowLook)
#include "tst_mainwindowlook.moc"
