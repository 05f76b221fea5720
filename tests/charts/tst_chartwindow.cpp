// The charts of the season statistics window: reached by Tab, walked by the
// arrow keys with the values in the line below, clubs added and removed
// with the chooser, saved and printed.
#include "ui/charts/AllTimeChartButton.h"
#include "ui/charts/ChartPanel.h"
#include "ui/charts/SeasonChartPanels.h"
#include "common/Seasons.h"
#include "common/Shots.h"
#include "common/UiContext.h"
#include "support/ReplaceQuestion.h"
#include "ui/stats/AllTimeWindow.h"
#include "ui/stats/ListClicks.h"
#include "ui/stats/SeasonStatsWindow.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLegendMarker>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>

using namespace torvio;

namespace {

// Opens the season statistics window over the shipped 2012/13 season, with FCB as favourite, using
// the state, settings and scripted dialogs of UiContext.
struct Harness : UiContext
{
    // A member of the derived struct is destroyed before the UiContext base, so the window goes
    // before the state, settings and dialogs it was given.
    std::unique_ptr<SeasonStatsWindow> window;

    // The window at the size it opens with, or larger.
    explicit Harness(int panelColour = -1, bool openingSize = false)
    {
        state.season = shippedSeason(QStringLiteral("Liga2012.13"));
        state.season.favouriteShort = QStringLiteral("FCB");
        // -1 leaves the panel colour setting alone; any other value is stored before the window is
        // built.
        if (panelColour >= 0)
            settings->setNumber(SettingKey::HGWinColor, panelColour);
        window = std::make_unique<SeasonStatsWindow>(state, *settings, dialogs);
        // Only when openingSize is false is the window resized to 1100×900; otherwise it keeps the
        // size it opens with.
        if (!openingSize)
            window->resize(1100, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ChartPanel& curves() const { return *window->charts()->positions(); }
    ChartPanel& goals() const { return *window->charts()->goals(); }
    void choose(const QString& shortName) const
    {
        // Team indices are 1-based and chooser rows 0-based, hence team - 1. Emitting activated
        // acts as a user's choice; setting the index alone is what browsing does, and browsing
        // adds no club.
        const int team = state.season.teamIndexByShortName(shortName);
        QComboBox* chooser = window->teamChooser();
        chooser->setCurrentIndex(team - 1);
        emit chooser->activated(team - 1);
    }
    void shot(const QString& name) const
    {
        // Pending layout and paint events run first, so the shot shows the current state.
        QApplication::processEvents();
        saveShot(*window, name);
    }
    QStringList legend(ChartPanel& panel) const
    {
        QStringList names;
        // Only visible markers count as legend names.
        for (QLegendMarker* marker : panel.chart()->legend()->markers()) {
            if (marker->isVisible())
                names << marker->label();
        }
        return names;
    }
};

} // namespace

class TestChartWindow : public QObject
{
    Q_OBJECT
private slots:
    void keyboardWalksTheCurve()
    {
        Harness h;
        // At first the favourite alone is on the curves.
        QTest::mouseClick(h.window->button(QStringLiteral("placements")), Qt::LeftButton);
        QCOMPARE(h.legend(h.curves()), QStringList{QStringLiteral("FC Bayern München")});
        QCOMPARE(h.curves().valueLine()->text(),
                 QStringLiteral("34. Spieltag: FC Bayern München 1."));
        // Tab from the chooser reaches the chart.
        h.window->teamChooser()->setFocus();
        // At most ten Tabs, so a broken focus chain fails the check below instead of looping.
        for (int i = 0; i < 10 && !h.curves().view()->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(h.curves().view()->hasFocus());
        ChartView* view = h.curves().view();
        // Home goes to matchday 1, which is step 0.
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(h.curves().valueLine()->text(),
                 QStringLiteral("1. Spieltag: FC Bayern München 1."));
        QTest::keyClick(view, Qt::Key_Left); // stays on the first
        QCOMPARE(h.curves().step(), 0);
        // Each chosen club joins the legend after those already there.
        h.choose(QStringLiteral("BVB"));
        h.choose(QStringLiteral("F95"));
        QCOMPARE(h.legend(h.curves()),
                 (QStringList{"FC Bayern München", "Borussia Dortmund", "Fortuna Düsseldorf"}));
        view->setFocus();
        // End then Left lands on matchday 33.
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(h.curves().valueLine()->text(),
                 QStringLiteral("33. Spieltag: FC Bayern München 1., Borussia Dortmund 2., "
                                "Fortuna Düsseldorf 15."));
        h.shot(QStringLiteral("chart-curves"));
        // Chosen again, a club leaves the curves; a fifth pushes out the earliest.
        h.choose(QStringLiteral("BVB"));
        for (const char* club : {"S04", "HSV", "SCF"})
            h.choose(QLatin1String(club));
        QCOMPARE(h.legend(h.curves()), (QStringList{"Fortuna Düsseldorf", "FC Schalke 04",
                                                    "Hamburger SV", "SC Freiburg"}));
    }

    // At the size the window opens with, each chart has a plot tall enough
    // for the curves of 18 places to stand apart.
    void roomToPlotAtOpeningSize()
    {
        // openingSize set: the window keeps the size it opens with.
        Harness h(-1, true);
        for (const char* command : {"placements", "goals-per-matchday"}) {
            QTest::mouseClick(h.window->button(QLatin1String(command)), Qt::LeftButton);
            QApplication::processEvents();
            ChartPanel& panel = QLatin1String(command) == QLatin1String("placements") ? h.curves()
                                                                                     : h.goals();
            // The failure message names the command and the plot height it got.
            QVERIFY2(panel.chart()->plotArea().height() >= 200,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(command))
                                    .arg(panel.chart()->plotArea().height())));
            h.shot(QStringLiteral("chart-opening-") + QLatin1String(command));
        }
    }

    // The arrow keys and the wheel pass over the clubs of the chooser (the
    // grid shows each one); Enter or a click adds the club to the curves.
    void chooserBrowsesWithoutAdding()
    {
        Harness h;
        QTest::mouseClick(h.window->button(QStringLiteral("placements")), Qt::LeftButton);
        QComboBox* chooser = h.window->teamChooser();
        chooser->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(chooser, Qt::Key_Down);
        // An angle delta of (0, -120) is one notch of the wheel downwards.
        QWheelEvent wheel(QPointF(5, 5), chooser->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chooser, &wheel);
        QApplication::processEvents();
        // Arrow keys and wheel have changed the chooser's row, but the curves still hold the
        // favourite alone.
        QCOMPARE(h.legend(h.curves()), QStringList{QStringLiteral("FC Bayern München")});
        const QString browsed = chooser->currentText().trimmed();
        QVERIFY(browsed != QStringLiteral("FC Bayern München"));
        // Return adds the browsed club behind the favourite.
        QTest::keyClick(chooser, Qt::Key_Return);
        QCOMPARE(h.legend(h.curves()), (QStringList{QStringLiteral("FC Bayern München"), browsed}));
    }

    void goalChartOnlyUnderItsReport()
    {
        Harness h(0x302018); // a dark panel
        QTest::mouseClick(h.window->button(QStringLiteral("goals-per-matchday")), Qt::LeftButton);
        QVERIFY(h.goals().isVisible());
        QVERIFY(h.goals().valueLine()->text().startsWith(QStringLiteral("34. Spieltag: ")));
        QTest::keyClick(h.goals().view(), Qt::Key_Home);
        QVERIFY(h.goals().valueLine()->text().startsWith(QStringLiteral("1. Spieltag: ")));
        QVERIFY(h.goals().valueLine()->text().contains(QStringLiteral("pro Spieltag")));
        // On the dark panel the title is drawn in white.
        QCOMPARE(h.goals().chart()->titleBrush().color(), QColor(Qt::white));
        h.shot(QStringLiteral("chart-goals-dark"));
        QTest::mouseClick(h.window->button(QStringLiteral("placements")), Qt::LeftButton);
        h.shot(QStringLiteral("chart-curves-dark"));
        // Another report takes the place of the goals chart, so the goals chart is hidden.
        QTest::mouseClick(h.window->button(QStringLiteral("result-frequency")), Qt::LeftButton);
        QVERIFY(!h.goals().isVisible());
    }

    void savesAndPrints()
    {
        Harness h(0x008000); // the green panel: saved on white all the same
        QTemporaryDir dir;
        // The scripted dialog returns this path with no extension; the saved file gets ".png".
        const QString png = dir.filePath(QStringLiteral("kurve")); // ".png" is added
        h.dialogs.files.enqueue(png);
        QTest::mouseClick(h.curves().findChild<QPushButton*>(QStringLiteral("chartSave")),
                          Qt::LeftButton);
        QFile saved(png + QStringLiteral(".png"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The first four bytes are the PNG signature.
        QVERIFY(saved.read(4) == QByteArray("\x89PNG"));
        // Even from the green panel, the corner pixel is white.
        QCOMPARE(QImage(saved.fileName()).pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(h.dialogs.lastFilter, ChartPanel::saveFilter());
        // named after season, chart and clubs, where exports go
        QCOMPARE(QFileInfo(h.dialogs.lastFolder).fileName(),
                 QStringLiteral("Fieberkurve 2012-13 FC Bayern München.png"));
        // The suggested folder lies outside the data folder.
        QVERIFY(!h.dialogs.lastFolder.contains(QStringLiteral("Daten")));

        // An SVG names a family every viewer has, and the generic one after it.
        const QString svg = dir.filePath(QStringLiteral("kurve.svg"));
        h.dialogs.files.enqueue(svg);
        QVERIFY(h.curves().save());
        QFile vector(svg);
        QVERIFY(vector.open(QIODevice::ReadOnly));
        const QByteArray text = vector.readAll();
        static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
        QSet<QString> families;
        for (auto it = family.globalMatch(QString::fromUtf8(text)); it.hasNext();)
            families.insert(it.next().captured(1));
        // Every text element of the SVG names the same family list.
        QCOMPARE(families, QSet<QString>{QStringLiteral("DejaVu Sans, sans-serif")});

        const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
        // One yes answer, and the same path on both the file and the PDF queue, so whichever
        // dialog printing asks for gets the PDF path.
        h.dialogs.answers.enqueue(true);
        h.dialogs.files.enqueue(pdf);
        h.dialogs.pdfFiles.enqueue(pdf);
        QVERIFY(h.curves().print());
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == QByteArray("%PDF-"));
        // No message was shown along the way.
        QCOMPARE(h.dialogs.messages(), QStringList());
    }

    void asksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("print"); // the PDF file written for want of a printer
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("saved, typed without extension") << false << "kurve" << "kurve.png";
        QTest::newRow("saved, typed with extension") << false << "kurve.svg" << "kurve.svg";
        QTest::newRow("printed, typed without extension") << true << "druck" << "druck.pdf";
        QTest::newRow("printed, typed with extension") << true << "druck.pdf" << "druck.pdf";
    }
    void asksBeforeReplacing()
    {
        QFETCH(bool, print);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // With a printer installed no PDF file is written, so there is nothing to replace.
        if (print && !QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: no PDF file is offered");
        Harness h;
        // The action saves or prints through the chart panel, depending on the row.
        checkAsksBeforeReplacing(
            h.dialogs, h.dir.filePath(typed), h.dir.filePath(written),
            [&h, print] { print ? h.curves().print() : h.curves().save(); }, print ? 1 : 0);
    }

    // The all-time window: the chart of the goal averages and of a club's
    // placements, the button disabled for every other kind.
    void allTimeCharts()
    {
        UiContext c;
        // A plain UiContext with the data folder set, since the all-time window reads across
        // seasons.
        c.state.dataFolder = DataFolder(QStringLiteral(TORVIO_DATA "/Daten"));
        AllTimeWindow window(c.state, *c.settings, c.dialogs);
        // A fixed today keeps the result independent of the clock, with 2025/26 listed as running.
        window.setToday(QDate(2026, 3, 1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AllTimeChartButton* button = window.chartButton();
        auto* catalogue = window.findChild<QTreeWidget*>(QStringLiteral("lvStatArt"));
        // Catalogue rows are 0-based: row 31 is kind 32.
        clickItem(catalogue, 31); // kind 32: goal totals, no chart
        QVERIFY(!button->isEnabled());
        clickItem(catalogue, 33); // kind 34: goal averages
        QVERIFY(button->isEnabled());
        ChartPanel* league = button->open();
        // One step per season from 1963/64 to 2025/26: 63.
        QCOMPARE(league->picture().steps, 2025 - 1963 + 1);
        // the marker on the last season, its average as the list shows it
        QString listed;
        for (const alltime::EvaluationLine& line : window.evaluation().lines) {
            if (line.text.startsWith(QStringLiteral("Saison 2025.26 (laufend):")))
                listed = line.key;
        }
        QVERIFY(!listed.isEmpty());
        QVERIFY(league->valueLine()->text().startsWith(QStringLiteral("Saison 2025.26 (laufend): ") +
                                                       listed +
                                                       QStringLiteral(" Tore pro Spiel (")));
        clickItem(catalogue, 37); // kind 38: a club's placements, after its choice
        QVERIFY(!button->isEnabled());
        auto* teams = window.findChild<QTreeWidget*>(QStringLiteral("lvAlleTeams"));
        // The FCB row is found by its text in column 0.
        clickItem(teams, rowOf(teams, 0, QStringLiteral("FCB")));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdStart")),
                          Qt::LeftButton);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // The newest ChartPanel child is the club chart, distinct from the league one.
        auto* club = window.findChildren<ChartPanel*>().last();
        QVERIFY(club != league);
        QCOMPARE(club->window()->focusWidget(), club->view());
        QTest::keyClick(club->view(), Qt::Key_Home);
        QCOMPARE(club->valueLine()->text(),
                 QStringLiteral("Saison 1963.64: nicht in der Bundesliga"));
        // 49 steps to the right go from 1963/64 to 2012/13.
        for (int k = 0; k < 2012 - 1963; ++k)
            QTest::keyClick(club->view(), Qt::Key_Right);
        QCOMPARE(club->valueLine()->text(),
                 QStringLiteral("Saison 2012.13: 1. Platz von 18, 91 Punkte (3-Punkte-Regel)"));
        QApplication::processEvents();
        saveShot(*club->window(), QStringLiteral("chart-club-history"));
        saveShot(*league->window(), QStringLiteral("chart-league-goals"));
    }
};

QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
