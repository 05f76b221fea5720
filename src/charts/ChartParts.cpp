#include "charts/ChartParts.h"

#include <QAreaSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QRegularExpression>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace torvio::chartparts {

namespace {

constexpr const char* kBaseInterval = "torvioBaseInterval";
constexpr const char* kTitle = "torvioTitle"; // the title as given, before it is fitted
constexpr const char* kNoLegend = "torvioNoLegend";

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
    chart->setProperty(kTitle, title);
    chart->setTitleBrush(colours.text);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    // Narrow margins: the plot gets the height.
    chart->setMargins(QMargins(6, 4, 6, 2));
    if (chart->layout())
        chart->layout()->setContentsMargins(2, 2, 2, 2);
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
    hideFromLegend(chart, band);
}

void hideFromLegend(QChart& chart, QAbstractSeries* series)
{
    series->setProperty(kNoLegend, true);
    for (QLegendMarker* marker : chart.legend()->markers(series))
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
    series->setMarkerSize(wide ? 6 : 5); // neighbouring places stay apart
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

double textPixels(const QSizeF& size)
{
    // 13 pixels at the 1200 × 700 of a saved file; the A4 page draws the
    // chart 1200 wide, which makes these 8.7 point.
    constexpr double kLeast = 12;
    return std::max(kLeast, std::min(size.width() / 90, size.height() / 52));
}

namespace {

QFont withPixels(QFont font, int pixels)
{
    font.setPixelSize(std::max(1, pixels));
    return font;
}

// The title on as few lines as the width takes, broken after a comma or
// before a dash; rich text for more than one line.
QString fittedTitle(const QString& title, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(title) <= width)
        return title;
    static const QRegularExpression breaks(QStringLiteral("(?<=, )|(?<=: )|(?= – )"));
    QStringList lines{QString()};
    for (const QString& piece : title.split(breaks, Qt::SkipEmptyParts)) {
        const QString longer = lines.last() + piece;
        if (!lines.last().isEmpty() && metrics.horizontalAdvance(longer.trimmed()) > width)
            lines << QString(piece).remove(QRegularExpression(QStringLiteral("^ +")));
        else
            lines.last() = longer;
    }
    for (QString& line : lines)
        line = line.trimmed().toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

void fitChart(QChart& chart)
{
    const QSizeF size = chart.size();
    const int pixels = int(std::lround(textPixels(size)));
    QFont titleFont = withPixels(chart.titleFont(), int(std::lround(pixels * 1.25)));
    titleFont.setBold(true);
    chart.setTitleFont(titleFont);
    chart.legend()->setFont(withPixels(chart.legend()->font(), pixels));
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(withPixels(axis->labelsFont(), pixels));
        QFont title = withPixels(axis->titleFont(), pixels);
        title.setBold(false);
        axis->setTitleFont(title);
    }
    const QMargins m = chart.margins();
    const double room = size.width() - m.left() - m.right() - 20;
    chart.setTitle(fittedTitle(chart.property(kTitle).toString(), titleFont, room));
    // The legend hides an entry for good once a size had no room for it (it
    // had none, for example, before the chart had its size): every entry of
    // the legend is shown again, to be measured at this size.
    for (QLegendMarker* marker : chart.legend()->markers())
        marker->setVisible(!marker->series()->property(kNoLegend).toBool());
    if (chart.layout()) {
        chart.layout()->invalidate();
        chart.layout()->activate();
    }
    fitTicks(chart);
    // Laid out while it was not yet shown, the legend keeps its entries
    // hidden until its own layout is placed again.
    if (QGraphicsLayout* legend = chart.legend()->layout())
        legend->setGeometry(legend->geometry());
}

QString decimal(double value, int digits)
{
    return german().toString(value, 'f', digits);
}

} // namespace torvio::chartparts
