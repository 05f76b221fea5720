// The all-time window on the background colours of the settings: its
// captions in black or white, whichever reads there, as in the other
// windows, and its chart window on the same colour.
#include "AllTimeWindowTest.h"
#include "common/Shots.h"

#include "ui/charts/AllTimeChartButton.h"
#include "ui/charts/ChartPanel.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Contrast.h"

#include <QChart>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace torvio;

// Each data row builds its own UiContext and window, so the colour written to the settings before
// the window is constructed is what that window sees, and nothing carries over from one row to the
// next.
class TestAllTimeColours : public QObject
{
    Q_OBJECT
private slots:
    void captionsFollowTheBackground_data()
    {
        QTest::addColumn<int>("colour"); // as the settings store it: 0xBBGGRR
        // The rows span dark and light backgrounds, so the expected ink is worked out for each row
        // by textColourOn and is never fixed.
        QTest::newRow("the green it opens with") << 0x008000;
        QTest::newRow("navy") << 0x800000;
        QTest::newRow("black") << 0x000000;
        QTest::newRow("white") << 0xFFFFFF;
        QTest::newRow("light yellow") << 0xE0FEFE;
    }
    void captionsFollowTheBackground()
    {
        QFETCH(int, colour);
        UiContext context;
        context.state.dataFolder = DataFolder(QStringLiteral(TORVIO_DATA "/Daten"));
        // Both colour keys get the same value, so every widget checked below must end up on this
        // one colour, whichever of the two keys it reads.
        context.settings->setNumber(SettingKey::HGColor, colour);
        context.settings->setNumber(SettingKey::HGWinColor, colour);
        AllTimeWindow window(context.state, *context.settings, context.dialogs);
        // A fixed date keeps the window's season range the same on every run.
        window.setToday(QDate(2026, 3, 1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The expected colours come from the same helpers the window uses, so the test checks that
        // those helpers are applied, not any particular RGB value.
        const QColor back = colourFromNumber(colour);
        const QColor ink = textColourOn(back);
        for (const char* name : {"Frame1", "Frame2"})
            QCOMPARE(window.findChild<QGroupBox*>(QLatin1String(name))
                         ->palette()
                         .color(QPalette::WindowText),
                     ink);
        for (const char* name : {"chkLiebMann", "chkAktSais"}) {
            const QCheckBox* box = window.findChild<QCheckBox*>(QLatin1String(name));
            QCOMPARE(box->palette().color(QPalette::WindowText), ink);
            if (box->autoFillBackground()) // the caption on the colour it reads on
                QCOMPARE(box->palette().color(box->backgroundRole()), back);
        }
        // The chart is opened from a computed kind; the QVERIFY stops the row before a null panel
        // would be dereferenced.
        window.chooseKind(34);
        ChartPanel* chart = window.chartButton()->open();
        QVERIFY(chart);
        QCOMPARE(chart->chart()->backgroundBrush().color(), back);
        QCOMPARE(chart->chart()->titleBrush().color(), ink);
        QCOMPARE(chart->valueLine()->palette().color(QPalette::WindowText), ink);
        // Colour 0x008000 gives "alltime-colours-008000": the number is zero-padded to six hex
        // digits, so each row's shot gets its own file name.
        saveShot(window, QStringLiteral("alltime-colours-%1").arg(colour, 6, 16, QLatin1Char('0')));
        saveShot(*chart->window(),
                 QStringLiteral("alltime-chart-colours-%1").arg(colour, 6, 16, QLatin1Char('0')));
        chart->window()->close();
    }
};

QTEST_MAIN(TestAllTimeColours)
#include "tst_alltimecolours.moc"
