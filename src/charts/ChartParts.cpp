#include "charts/ChartParts.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

namespace torvio::chartparts {

namespace {

constexpr const char* kBaseInterval = "torvioBaseInterval";

// German numbers without the thousands point: years stay "1965".
QLocale german()
{
    QLocale locale(QLocale::German, QLocale::Germany);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QChart* newChart(const QString& title, const ChartColours& colours)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleBrush(colours.text);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    chart->setTitleFont(titleFont);
    chart->setBackgroundBrush(colours.background);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(colours.text);
    chart->setLocale(german());
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

void colourAxis(QAbstractAxis& axis, const ChartColours& colours)
{
    axis.setLabelsBrush(colours.text);
    axis.setTitleBrush(colours.text);
    axis.setLinePenColor(colours.text);
    axis.setGridLineColor(colours.grid);
    QFont f = axis.titleFont();
    f.setBold(false);
    axis.setTitleFont(f);
}

QValueAxis* valueAxis(QChart& chart, const ChartColours& colours, const QString& title,
                      Qt::Alignment side, double min, double max, double anchor, double interval)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(min, max);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(anchor);
    axis->setTickInterval(interval);
    // With localised numbers a format needs its precision ("%.0f", not "%d").
    axis->setLabelFormat(interval >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    axis->setMinorTickCount(0);
    axis->setProperty(kBaseInterval, interval);
    colourAxis(*axis, colours);
    chart.addAxis(axis, side);
    return axis;
}

void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

void addBand(QChart& chart, QAbstractAxis* x, QAbstractAxis* y, double x0, double x1, double y0,
             double y1, const QColor& colour)
{
    auto* band = new QAreaSeries;
    auto* upper = new QLineSeries(band);
    auto* lower = new QLineSeries(band);
    upper->append({{x0, y0}, {x1, y0}});
    lower->append({{x0, y1}, {x1, y1}});
    band->setUpperSeries(upper);
    band->setLowerSeries(lower);
    band->setBrush(colour);
    band->setPen(Qt::NoPen);
    attach(chart, band, x, y);
    for (QLegendMarker* marker : chart.legend()->markers(band))
        marker->setVisible(false);
}

QLineSeries* line(const QString& name, const QColor& colour, bool wide)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(wide ? 4.5 : 2.0);
    series->setPen(pen);
    series->setPointsVisible(true);
    return series;
}

void fitTicks(QChart& chart)
{
    // A changed step only marks the chart's layout as stale and asks for a
    // new one on the event loop; a chart drawn before that (into a file, or
    // printed) would show the labels of the old step, cut to "…". So every
    // step is laid out at once, and the labels the layout had to cut are
    // what widens the step: exactly the test the axes draw by.
    QGraphicsLayout* layout = chart.layout();
    std::vector<QValueAxis*> axes;
    for (QAbstractAxis* a : chart.axes()) {
        auto* axis = qobject_cast<QValueAxis*>(a);
        if (axis && axis->property(kBaseInterval).isValid()) {
            axis->setTickInterval(axis->property(kBaseInterval).toDouble());
            axes.push_back(axis);
        }
    }
    if (axes.empty() || !layout)
        return;
    layout->activate();
    for (double factor : {2.0, 2.5, 2.0, 2.0, 2.5, 2.0}) {
        bool widened = false;
        for (QValueAxis* axis : axes) {
            const double wider = axis->tickInterval() * factor;
            // Two labels at least stay, whatever the room.
            if (axis->labelsTruncated() && (axis->max() - axis->min()) / wider >= 2) {
                axis->setTickInterval(wider);
                widened = true;
            }
        }
        if (!widened)
            break;
        layout->activate();
    }
}

QString decimal(double value, int digits)
{
    return german().toString(value, 'f', digits);
}

} // namespace torvio::chartparts
