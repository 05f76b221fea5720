// The labels of every value axis stay whole at the sizes the windows and
// the saved files use: the step between them widens before the chart is
// drawn, not on a later turn of the event loop.
#include "charts/ChartParts.h"
#include "charts/Pictures.h"
#include "common/Seasons.h"

#include <QChart>
#include <QGraphicsScene>
#include <QTest>
#include <QValueAxis>

using namespace torvio;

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
};

QTEST_MAIN(TestChartTicks)
#include "tst_chartticks.moc"
