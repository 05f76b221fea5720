// The labels of every value axis stay whole at the sizes the windows and
// the saved files use: the step between them widens before the chart is
// drawn, not on a later turn of the event loop. The text grows with the
// chart, the title stands whole, the last matchday has its label. Nothing
// here depends on the fonts installed: sizes are compared with sizes, and
// what is cut is what the chart itself cut.
#include "charts/ChartFile.h"
#include "ui/charts/ChartPanel.h"
#include "charts/ChartParts.h"
#include "charts/Pictures.h"
#include "common/Seasons.h"
#include "support/ScriptedDialogs.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPageLayout>
#include <QPageSize>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <memory>

using namespace torvio;

namespace {

// A chart built and laid out as the files and the printer draw it.
struct Drawn
{
    QGraphicsScene scene;
    QChart* chart = nullptr;
    Drawn(const ChartPicture& picture, const QSize& size)
    {
        chart = picture.build(ChartColours::on(Qt::white));
        scene.addItem(chart);
        chart->resize(size);
        chartparts::fitChart(*chart);
    }
    QString title() const
    {
        for (QGraphicsItem* item : chart->childItems())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                text && text->toPlainText().contains(QStringLiteral("Saison ")))
                return text->toPlainText();
        return {};
    }
};

ChartPicture curvesOf(const QString& file, const QStringList& clubs)
{
    const Season season = shippedSeason(file);
    std::vector<int> teams;
    for (const QString& club : clubs)
        teams.push_back(season.teamIndexByShortName(club));
    return positionPicture(positionCurves(season, teams));
}

} // namespace

class TestChartTicks : public QObject
{
    Q_OBJECT
private slots:
    void labelsStayWhole_data()
    {
        QTest::addColumn<bool>("placements");
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(1200, 700), QSize(740, 300), QSize(600, 300)}) {
            const QString at = QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(QStringLiteral("placements") + at)) << true << size;
            QTest::newRow(qPrintable(QStringLiteral("goals") + at)) << false << size;
        }
    }
    void labelsStayWhole()
    {
        QFETCH(bool, placements);
        QFETCH(QSize, size);
        const Season season = shippedSeason(QStringLiteral("Liga2013.14"));
        const ChartPicture picture = placements ? positionPicture(positionCurves(season, {1, 2}))
                                                : matchdayGoalsPicture(matchdayGoalsChart(season));
        QGraphicsScene scene;
        QChart* chart = picture.build(ChartColours::on(Qt::white));
        scene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        chartparts::fitTicks(*chart);
        QList<double> steps;
        for (QAbstractAxis* a : chart->axes()) {
            auto* axis = qobject_cast<QValueAxis*>(a);
            if (!axis || !axis->isVisible())
                continue;
            QVERIFY2(!axis->labelsTruncated(), qPrintable(axis->titleText()));
            QVERIFY((axis->max() - axis->min()) / axis->tickInterval() >= 2);
            steps << axis->tickInterval();
        }
        // Shrunk and grown again, the chart gets back the steps it had.
        chart->setGeometry(QRectF(0, 0, 400, 200));
        chartparts::fitTicks(*chart);
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        chartparts::fitTicks(*chart);
        QList<double> again;
        for (QAbstractAxis* a : chart->axes()) {
            if (auto* axis = qobject_cast<QValueAxis*>(a); axis && axis->isVisible())
                again << axis->tickInterval();
        }
        QCOMPARE(again, steps);
    }

    // At every size the title stands whole (on a second line where one is
    // too narrow), the last matchday is labelled, the legend names every
    // club, and the text is in proportion to the chart.
    void fitsEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(600, 350), QSize(1200, 700), QSize(2400, 1400)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void fitsEverySize()
    {
        QFETCH(QSize, size);
        const ChartPicture curves =
            curvesOf(QStringLiteral("Liga2013.14"), {QStringLiteral("FCB"), QStringLiteral("B04"),
                                                     QStringLiteral("M05"), QStringLiteral("EBS")});
        const ChartPicture goals = matchdayGoalsPicture(
            matchdayGoalsChart(shippedSeason(QStringLiteral("Liga2013.14"))));
        for (const ChartPicture* picture : {&curves, &goals}) {
            Drawn drawn(*picture, size);
            const QString title = drawn.title();
            QVERIFY2(!title.contains(QStringLiteral("...")) && !title.contains(QChar(0x2026)),
                     qPrintable(title));
            QCOMPARE(title.simplified(), picture->title);
            for (QAbstractAxis* a : drawn.chart->axes(Qt::Horizontal)) {
                auto* x = qobject_cast<QValueAxis*>(a);
                if (!x || !x->isVisible())
                    continue;
                QVERIFY(x->max() >= 34);
                QCOMPARE(std::fmod(34 - x->tickAnchor(), x->tickInterval()), 0.0);
            }
            int named = 0;
            for (QLegendMarker* marker : drawn.chart->legend()->markers())
                named += marker->isVisible() ? 1 : 0;
            QCOMPARE(named, picture == &curves ? 4 : 2);
            // twice the size, twice the text
            Drawn twice(*picture, size * 2);
            const int px = drawn.chart->titleFont().pixelSize();
            QVERIFY(px > 0);
            if (size.width() >= 1200)
                QVERIFY(std::abs(twice.chart->titleFont().pixelSize() - 2 * px) <= 2);
            QCOMPARE(drawn.chart->axes().first()->labelsFont().pixelSize(),
                     int(std::lround(chartparts::textPixels(size))));
        }
    }

    // On the printed or saved A4 page the smallest text is 8 point or more.
    void readableOnPaper()
    {
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const QRectF page = a4.paintRect(QPageLayout::Point);
        for (int width : {1200, 1400}) { // the width files and the printer draw at
            const QSizeF logical(width, width * page.height() / page.width());
            QVERIFY(chartparts::textPixels(logical) * page.width() / width >= 8);
        }
    }

    // A running season's marker starts on its last matchday with a result.
    void runningSeasonMarker()
    {
        ScriptedDialogs dialogs;
        ChartPanel panel(dialogs, Qt::white);
        const Season season = shippedSeason(QStringLiteral("Liga2025.26"));
        panel.setPicture(matchdayGoalsPicture(matchdayGoalsChart(season)));
        QCOMPARE(panel.picture().steps, 34);
        QCOMPARE(panel.step() + 1, season.lastPlayedMatchday());
        QVERIFY(panel.valueLine()->text().startsWith(
            QString::number(season.lastPlayedMatchday()) + QStringLiteral(". Spieltag: ")));
    }
};

QTEST_MAIN(TestChartTicks)
#include "tst_chartticks.moc"
