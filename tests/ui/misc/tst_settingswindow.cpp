/*
 * Tests the window that lets the user pick the main background, small-window background, tab font
 * and caption colour, previews them, and writes them only on apply. Harness first reads the shared
 * fore and back colours as start-up would, then open() builds the window over that state, the
 * settings and the dialogs helper: its font and colour queues answer each dialog in turn, an empty
 * queue counts as cancel, and shown records every dialog asked for. Choices only change the
 * preview and enable apply; apply writes all six keys, reset picks desktop colours, and closing
 * without applying writes nothing. The last test drives the same window modally from the main
 * window.
 */
#include "common/Shots.h"
#include "common/UiContext.h"
#include "ui/common/HelpKey.h"
#include "ui/editor/SeasonEditor.h"
#include "ui/main/MainWindow.h"
#include "ui/misc/MiscTexts.h"
#include "ui/misc/SettingsWindow.h"
#include "ui/results/FixtureListWindow.h"
#include "ui/results/ResultsWindow.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace torvio;

namespace {

// A real mouse click at the centre of the tab on the bar; unlike setCurrentIndex it opens that
// tab's dialog.
void clickOnTab(SettingsWindow& window, int index)
{
    QTabBar* bar = window.tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

struct Harness : UiContext
{
    std::unique_ptr<SettingsWindow> window;

    // Without this the window would open on empty state colours instead of those read from the
    // store.
    Harness()
    {
        // the shared colours as the main window reads them at start-up
        state.foreColour = colourFromNumber(settings->colour(SettingKey::VGColor));
        state.backColour = colourFromNumber(settings->colour(SettingKey::HGColor));
    }
    SettingsWindow& open()
    {
        window = std::make_unique<SettingsWindow>(state, *settings, dialogs);
        window->show();
        return *window;
    }
    void clickTab(int index) const { clickOnTab(*window, index); }
    // Opens the ini file afresh from disk, so the list holds only keys actually written to the
    // file.
    QStringList storedKeys() const
    {
        return QSettings(dir.filePath(QStringLiteral("torvio.ini")), QSettings::IniFormat)
            .allKeys();
    }
    // "-" is the fallback, so a key that was never written reads as "-".
    QString stored(SettingKey key) const { return settings->text(key, QStringLiteral("-")); }
};

// Packs a widget's window background into a colour number, so it compares directly with the
// preview's numbers.
int colourOf(const QWidget* w)
{
    return numberFromColour(w->palette().color(QPalette::Window));
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT
private slots:
    void opensWithThePreviewOfTheSettings()
    {
        Harness h;
        SettingsWindow& w = h.open();
        saveShot(w, QStringLiteral("settings-opening"));
        QCOMPARE(w.windowTitle(), MiscTexts::konfigCaption);
        QCOMPARE(w.preview().background, 32768);
        QCOMPARE(w.preview().fore, 3589394);
        // the frame's own default, not the start-up default of the same key
        QCOMPARE(w.preview().windowBack, 49152);
        QCOMPARE(colourOf(w.smallWindowsFrame()), 49152);
        QCOMPARE(w.preview().fontName, QStringLiteral("Tahoma"));
        QCOMPARE(w.preview().fontSize, 10.0);
        QCOMPARE(w.preview().fontColour, 65535);
        QCOMPARE(w.tabs()->tabBar()->tabTextColor(2), QColor(255, 255, 0));
        QCOMPARE(colourOf(&w), 32768);
        QCOMPARE(w.tabs()->tabText(0), MiscTexts::tabBackground);
        QCOMPARE(w.tabs()->toolTip(), MiscTexts::tabTip);
        QCOMPARE(w.smallWindowsFrame()->title(), MiscTexts::smallWindows);
        // Nothing chosen yet, so apply starts disabled.
        QVERIFY(!w.applyButton()->isEnabled());
        QVERIFY(h.dialogs.shown.isEmpty());
    }

    void storedSmallWindowColourIsShown()
    {
        Harness h;
        // A stored small-window colour replaces the frame's own default in both preview and frame.
        h.settings->setNumber(SettingKey::HGWinColor, 255);
        QCOMPARE(h.open().preview().windowBack, 255);
        QCOMPARE(colourOf(h.window->smallWindowsFrame()), 255);
    }

    // Each way of choosing: the dialog with its title, the preview, the
    // apply button; a cancelled dialog changes nothing.
    void choosingPreviewsAndEnablesApply_data()
    {
        // Each row names a way to open a dialog and the caption expected: the first three open the
        // background dialog, the last two the small-window dialog.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("caption");
        QTest::newRow("click on the shown tab")
            << QStringLiteral("tab0") << MiscTexts::backgroundDialog;
        QTest::newRow("click on the hint") << QStringLiteral("hint") << MiscTexts::backgroundDialog;
        QTest::newRow("Enter on the tab strip")
            << QStringLiteral("enter") << MiscTexts::backgroundDialog;
        QTest::newRow("click on the frame")
            << QStringLiteral("frame") << MiscTexts::smallWindowsDialog;
        QTest::newRow("Space on the frame")
            << QStringLiteral("space") << MiscTexts::smallWindowsDialog;
    }
    void choosingPreviewsAndEnablesApply()
    {
        QFETCH(QString, how);
        QFETCH(QString, caption);
        Harness h;
        SettingsWindow& w = h.open();
        // act runs twice: first with an empty colour queue, which cancels, then with a colour
        // queued.
        auto act = [&] {
            if (how == QLatin1String("tab0"))
                h.clickTab(0);
            else if (how == QLatin1String("hint"))
                QTest::mouseClick(w.backgroundHint(), Qt::LeftButton);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(w.tabs()->tabBar(), Qt::Key_Return);
            else if (how == QLatin1String("frame"))
                QTest::mouseClick(w.smallWindowsFrame(), Qt::LeftButton, {}, QPoint(20, 30));
            else
                QTest::keyClick(w.smallWindowsFrame(), Qt::Key_Space);
        };
        // The frame lives on tab 2; showing it with setCurrentIndex must not itself open a dialog.
        if (how == QLatin1String("frame") || how == QLatin1String("space")) {
            w.tabs()->setCurrentIndex(2); // no dialog of its own
            QVERIFY(h.dialogs.shown.isEmpty());
        }
        act(); // cancelled
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown.last().kind, QStringLiteral("colour"));
        QCOMPARE(h.dialogs.shown.last().text, caption);
        // After the cancel, apply is still off and both colours keep their opening values.
        QVERIFY(!w.applyButton()->isEnabled());
        QCOMPARE(w.preview().background, 32768);
        QCOMPARE(w.preview().windowBack, 49152);

        h.dialogs.colours.enqueue(QColor(10, 20, 30));
        act();
        QVERIFY(w.applyButton()->isEnabled());
        // Packed as red + 256*green + 65536*blue: 10 + 5120 + 1966080 = 1971210.
        const int chosen = 10 + 256 * 20 + 65536 * 30;
        // Only the chosen target changes; the other keeps its opening value.
        if (caption == MiscTexts::backgroundDialog) {
            QCOMPARE(w.preview().background, chosen);
            QCOMPARE(colourOf(&w), chosen);
            QCOMPARE(w.preview().windowBack, 49152);
        } else {
            QCOMPARE(w.preview().windowBack, chosen);
            QCOMPARE(colourOf(w.smallWindowsFrame()), chosen);
            QCOMPARE(w.preview().background, 32768);
        }
        saveShot(w, QStringLiteral("settings-after-") + how);
    }

    void fontTabChoosesFontAndCaptionColour()
    {
        Harness h;
        // Stored before open so the font dialog must be preset with this family and size.
        h.settings->setText(SettingKey::TabFontname, QStringLiteral("DejaVu Serif"));
        h.settings->setText(SettingKey::TabFontSize, QStringLiteral("12"));
        SettingsWindow& w = h.open();
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSizeF(9.75);
        chosen.setBold(true);
        // One click on tab 1 asks for the font and then the caption colour, so they are queued in
        // that order.
        h.dialogs.fonts.enqueue(chosen);
        h.dialogs.colours.enqueue(QColor(255, 0, 0));
        h.clickTab(1);
        QCOMPARE(h.dialogs.shown.size(), 2);
        QCOMPARE(h.dialogs.shown[0].kind, QStringLiteral("font"));
        // preset to the stored font
        QCOMPARE(h.dialogs.lastInitialFont.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(h.dialogs.lastInitialFont.pointSizeF(), 12.0);
        QCOMPARE(h.dialogs.shown[1].text, MiscTexts::fontColourDialog);
        // The caption colour dialog starts from the current caption colour, yellow.
        QCOMPARE(h.dialogs.lastInitialColour, QColor(255, 255, 0));
        QFont shown = w.tabs()->tabBar()->font();
        QCOMPARE(shown.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(shown.pointSizeF(), 9.75);
        QVERIFY(shown.bold());
        QCOMPARE(w.tabs()->tabBar()->tabTextColor(0), QColor(255, 0, 0));
        saveShot(w, QStringLiteral("settings-after-font"));

        // The two keys are those set above; choosing wrote nothing more.
        QVERIFY(h.storedKeys().size() == 2); // nothing written before applying
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        QVERIFY(!w.applyButton()->isEnabled());
        QCOMPARE(h.stored(SettingKey::TabFontname), QStringLiteral("DejaVu Sans"));
        // The size is stored with a comma as decimal separator, yet fontSize() reads it back as
        // 9.75.
        QCOMPARE(h.stored(SettingKey::TabFontSize), QStringLiteral("9,75"));
        QCOMPARE(h.settings->fontSize(), 9.75);
        QCOMPARE(h.stored(SettingKey::TabFontColor), QStringLiteral("255"));
        // Apply writes the unchanged colours too, with their opening values.
        QCOMPARE(h.stored(SettingKey::VGColor), QStringLiteral("3589394"));
        QCOMPARE(h.stored(SettingKey::HGColor), QStringLiteral("32768"));
        QCOMPARE(h.stored(SettingKey::HGWinColor), QStringLiteral("49152"));
    }

    // By keyboard the arrows move from tab to tab without opening a dialog
    // on the way; Enter or Space opens the shown tab's dialog.
    void keyboardMovesOverTheTabsWithoutOpening()
    {
        Harness h;
        SettingsWindow& w = h.open();
        QTabBar* bar = w.tabs()->tabBar();
        // The bar needs focus for the arrow keys to reach it.
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(w.tabs()->currentIndex(), 1);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Left);
        // Right to 1, Right to 2, Left to 1, Ctrl+Tab to 2, Ctrl+Shift+Tab back to 1, and no
        // dialog on the way.
        QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.tabs()->currentIndex(), 1);
        QVERIFY(h.dialogs.shown.isEmpty());
        // Space on the bar opens the dialog of the shown tab 1, the font dialog.
        QTest::keyClick(bar, Qt::Key_Space);
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown.last().kind, QStringLiteral("font"));
        // and a click on another tab still opens its dialog at once
        h.clickTab(0);
        QCOMPARE(h.dialogs.shown.size(), 2);
        QCOMPARE(h.dialogs.shown.last().text, MiscTexts::backgroundDialog);
    }

    void cancelledFontDialogChangesNothing()
    {
        Harness h;
        SettingsWindow& w = h.open();
        // With no font queued the font dialog cancels, so the caption colour dialog is never shown
        // and this colour stays queued.
        h.dialogs.colours.enqueue(QColor(1, 2, 3)); // must not be asked for
        h.clickTab(1);
        QCOMPARE(h.dialogs.shown.size(), 1);
        QVERIFY(!w.applyButton()->isEnabled());
        QCOMPARE(w.preview().fontName, QStringLiteral("Tahoma"));
    }

    void resetThenApplyStoresTheSystemColours()
    {
        Harness h;
        SettingsWindow& w = h.open();
        // Counts emissions of applied, which must happen once per apply.
        QSignalSpy applied(&w, &SettingsWindow::applied);
        QTest::mouseClick(w.resetButton(), Qt::LeftButton);
        QVERIFY(w.applyButton()->isEnabled());
        saveShot(w, QStringLiteral("settings-after-reset"));
        // After reset the window takes the desktop Window colour and the small-window frame the
        // desktop Button colour.
        QCOMPARE(w.palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
        QCOMPARE(w.smallWindowsFrame()->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        QCOMPARE(w.tabs()->tabBar()->tabTextColor(1), QColor(0, 0, 0));
        QCOMPARE(w.preview().fontName, QStringLiteral("Tahoma"));
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        QCOMPARE(applied.count(), 1);
        // The stored colours are negative numbers, not packed red, green and blue values.
        QCOMPARE(h.stored(SettingKey::HGColor), QStringLiteral("-2147483643"));
        QCOMPARE(h.stored(SettingKey::VGColor), QStringLiteral("-2147483633"));
        QCOMPARE(h.stored(SettingKey::HGWinColor), QStringLiteral("-2147483633"));
        // Caption colour 0 matches the black tab text seen after reset.
        QCOMPARE(h.stored(SettingKey::TabFontColor), QStringLiteral("0"));
        QCOMPARE(h.stored(SettingKey::TabFontname), QStringLiteral("Tahoma"));
        QCOMPARE(h.stored(SettingKey::TabFontSize), QStringLiteral("10"));
        // the references come back as the desktop's colours
        QCOMPARE(h.state.backColour, QApplication::palette().color(QPalette::Window));
        QCOMPARE(h.state.foreColour, QApplication::palette().color(QPalette::Button));
        QCOMPARE(colourFromNumber(h.settings->colour(SettingKey::HGWinColor)),
                 QApplication::palette().color(QPalette::Button));
    }

    // After "Zurücksetzen" the frames are light grey: their captions turn
    // black, as every caption follows the brightness of its background.
    void captionsReadAfterReset_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Spieltag wählen") << "results" << "Label2";
        QTest::newRow("Spielplan") << "fixtures" << "fraSpielplan";
        QTest::newRow("Zeitraum") << "fixtures" << "fraSptAuswahl";
        QTest::newRow("Format") << "fixtures" << "fraFormat";
        QTest::newRow("editor header") << "editor" << "Frame1";
    }
    void captionsReadAfterReset()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        Harness h;
        // Copies a season file into a Daten folder of the temporary directory and loads it, so the
        // opened windows have data to show.
        QDir().mkpath(h.dir.filePath(QStringLiteral("Daten")));
        QFile::copy(QStringLiteral(TORVIO_FIXTURES "/Daten/Liga1968.69"),
                    h.dir.filePath(QStringLiteral("Daten/Liga1968.69")));
        h.state.dataFolder = DataFolder::inProgramFolder(h.dir.path());
        loadSharedSeason(h.state, QStringLiteral("Liga1968.69"));
        SettingsWindow& w = h.open();
        QTest::mouseClick(w.resetButton(), Qt::LeftButton);
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        // windowBackColour is read at start-up, so it is set from the stored value as a fresh
        // start would.
        h.state.windowBackColour = colourFromNumber(h.settings->colour(SettingKey::HGWinColor)); // the next start
        std::unique_ptr<QDialog> opened;
        if (window == QLatin1String("results"))
            opened = std::make_unique<ResultsWindow>(h.state, *h.settings, h.dialogs, ResultsWindow::Matchdays);
        else if (window == QLatin1String("fixtures"))
            opened = std::make_unique<FixtureListWindow>(h.state, *h.settings, h.dialogs);
        else
            opened = std::make_unique<SeasonEditor>(h.state, *h.settings, h.dialogs, SeasonEditor::Teams);
        opened->show();
        // Finds the caption by object name among the window's descendants; it must exist and be on
        // show.
        auto* label = opened->findChild<QWidget*>(caption);
        QVERIFY(label && label->isVisible());
        const QPalette p = label->palette();
        // Lightness above 180 proves a light grey without fixing the desktop's exact shade.
        QVERIFY(p.color(QPalette::Window).lightness() > 180); // light grey
        QCOMPARE(p.color(QPalette::WindowText), QColor(Qt::black));
        saveShot(*opened, QStringLiteral("reset-") + window);
    }

    void closingWithoutApplyingLeavesTheStore()
    {
        Harness h;
        SettingsWindow& w = h.open();
        h.dialogs.colours.enqueue(QColor(200, 0, 0));
        h.clickTab(0);
        QVERIFY(w.applyButton()->isEnabled());
        // Closing this way asks nothing, even with an unapplied choice.
        QTest::mouseClick(w.closeButton(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(h.dialogs.shown.size(), 1); // no question
        // No key written to disk and the shared back colour still the opening one.
        QVERIFY(h.storedKeys().isEmpty());
        QCOMPARE(h.state.backColour, QColor(0, 128, 0));
    }

    // From the main window: the background changes on applying, the tab font
    // when the window closes.
    void mainWindowTakesTheChoices()
    {
        UiContext c;
        QDir().mkpath(c.dir.filePath(QStringLiteral("Daten")));
        QFile::copy(QStringLiteral(TORVIO_FIXTURES "/Daten/Liga1968.69"),
                    c.dir.filePath(QStringLiteral("Daten/Liga1968.69")));
        // Names the copied season file in the settings before startUp.
        c.settings->setText(SettingKey::Saison, QStringLiteral("Liga1968.69"));
        c.state.programFolder = c.dir.path();
        c.state.dataFolder = DataFolder::inProgramFolder(c.dir.path());
        MainWindow main(c.state, *c.settings, c.dialogs);
        main.startUp();
        main.show();
        auto* button = main.findChild<QPushButton*>(QStringLiteral("cmdEinstellen"));
        QVERIFY(button->isEnabled());
        bool checked = false;
        // The settings window runs modally inside the click at the end of this test, so the checks
        // are queued with singleShot(0) to run once it is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<SettingsWindow*>(QApplication::activeModalWidget());
            QVERIFY(w);
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPointSizeF(14);
            // Queued in the order the clicks ask: font, then caption colour for tab 1, then
            // background for tab 0.
            c.dialogs.fonts.enqueue(font);
            c.dialogs.colours.enqueue(QColor(0, 0, 255)); // caption colour
            clickOnTab(*w, 1);
            c.dialogs.colours.enqueue(QColor(120, 60, 0)); // background
            clickOnTab(*w, 0);
            QTest::mouseClick(w->applyButton(), Qt::LeftButton);
            // Apply passes the background to the main window while the settings window is still
            // open.
            QCOMPARE(main.centralWidget()->palette().color(QPalette::Window), QColor(120, 60, 0));
            // the page on show too, with text that reads on it
            QCOMPARE(main.tabs()->currentWidget()->palette().color(QPalette::Window), QColor(120, 60, 0));
            QCOMPARE(main.tabs()->currentWidget()->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(main.tabs()->currentWidget()->grab().toImage().pixelColor(2, 2), QColor(120, 60, 0));
            // The tab font is not taken yet; it waits for the settings window to close.
            QVERIFY(main.tabs()->tabBar()->font().family() != QStringLiteral("DejaVu Serif"));
            checked = true;
            // Rejecting ends the modal window so the click returns; checked proves the queued
            // checks ran.
            w->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(checked);
        // After closing, the main tab bar shows the new font and caption colour.
        QCOMPARE(main.tabs()->tabBar()->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(main.tabs()->tabBar()->tabTextColor(0), QColor(0, 0, 255));
        saveShot(main, QStringLiteral("main-after-settings"));
        // the menu entry opens the same window
        QAction* entry = nullptr;
        // The menu entry is found by its text with the '&' shortcut marks removed.
        for (QAction* a : main.menuBar()->actions())
            if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Einstellungen"))
                entry = a;
        QVERIFY(entry && entry->isEnabled());
        // Rejects the window as soon as it is modal, so trigger returns and the test ends.
        QTimer::singleShot(0, [] {
            auto* w = qobject_cast<SettingsWindow*>(QApplication::activeModalWidget());
            QVERIFY(w);
            w->reject();
        });
        entry->trigger();
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
