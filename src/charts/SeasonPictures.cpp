/*
 * Builds the two season charts as ChartPictures: the position curves of chosen clubs and the goals
 * of each matchday. Each function sets the title, the file name and the step count. It adds
 * lambdas that map a marker step to an x value and a line of text. It also adds a build lambda
 * that holds its own copy of the data and makes a new QChart in whatever colours it is given, so
 * one picture can be drawn again on any background. In both pictures step s stands for matchday s
 * + 1, which is also its x value.
 */
#include "charts/ChartParts.h"
#include "charts/Pictures.h"
#include "text/FixedWidth.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace torvio {

using namespace chartparts;

namespace {

// The tooltip of a point of a club's curve: the matchday nearest the mouse.
void explainOnHover(QLineSeries* series, const QString& club, const std::vector<int>& places)
{
    // The series is also the context object, so the connection ends with the series; club and
    // places are captured by value because the lambda runs long after this call returns.
    QObject::connect(
        series, &QLineSeries::hovered, series, [club, places](const QPointF& point, bool entered) {
            // The hovered x is rounded to the nearest matchday: an x of 3.4 reads matchday 3,
            // whose place is places[2].
            const int m = int(std::lround(point.x()));
            // Leaving the curve, or an x before matchday 1 or past the last recorded place, hides
            // the tooltip instead of reading outside the vector.
            if (!entered || m < 1 || m > int(places.size())) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2. nach dem %3. Spieltag")
                                                   .arg(club)
                                                   .arg(places[m - 1])
                                                   .arg(m));
        });
}

} // namespace

ChartPicture positionPicture(const PositionCurves& curves)
{
    ChartPicture picture;
    QStringList names;
    for (const PositionCurve& club : curves.clubs)
        names << club.longName;
    // The same joined list of long names ends both the title and the file name; fileSeason turns
    // the season's point into a dash for the file.
    picture.title = QStringLiteral("Saison ") + curves.seasonLabel +
                    QStringLiteral(" – Fieberkurve: ") + names.join(QStringLiteral(", "));
    picture.fileName = QStringLiteral("Fieberkurve ") + fileSeason(curves.seasonLabel) +
                       QLatin1Char(' ') + names.join(QStringLiteral(", "));
    // One step per played matchday; firstStep stays -1, so the marker starts on the last one.
    picture.steps = curves.lastMatchday;
    picture.stepX = [](int step) { return double(step + 1); };
    picture.describe = [curves](int step) {
        QStringList places;
        for (const PositionCurve& club : curves.clubs) {
            // A club whose places stop before this step is left out of the line rather than
            // indexed past its end.
            if (step < int(club.places.size()))
                places << club.longName + QLatin1Char(' ') + QString::number(club.places[step]) +
                              QLatin1Char('.');
        }
        return QString::number(step + 1) + QStringLiteral(". Spieltag: ") +
               places.join(QStringLiteral(", "));
    };
    // The title is captured as already built, so every rebuild in new colours shows the same text.
    picture.build = [curves, title = picture.title](const ChartColours& colours) {
        QChart* chart = newChart(title, colours);
        // Four long names stand one under the other beside the plot, which
        // keeps its height.
        chart->legend()->setAlignment(Qt::AlignRight);
        const int n = curves.teamCount;
        // At least 1, so a season with no matchday still gets an x axis from 0.5 to 1.5.
        const double last = std::max(curves.lastMatchday, 1);
        // The steps count back from the last matchday, which is labelled.
        QValueAxis* x = valueAxis(*chart, colours, QStringLiteral("Spieltag"), Qt::AlignBottom, 0.5,
                                  last + 0.5, last, last > 24 ? 2 : 1);
        // Places run from 1 to the team count with half a place of margin on each side, so bands
        // bounded at .5 values cover whole places.
        QValueAxis* y =
            valueAxis(*chart, colours, QStringLiteral("Platz"), Qt::AlignLeft, 0.5, n + 0.5, 1, 1);
        y->setReverse(true);
        // The champion band spans 0.5 to 1.5, exactly place 1.
        addBand(*chart, x, y, 0.5, last + 0.5, 0.5, 1.5, colours.championBand);
        // A relegatedFrom of 0 or less draws no relegation band; with 18 teams and relegatedFrom
        // 16 the band covers 15.5 to 18.5, places 16 to 18.
        if (curves.relegatedFrom > 0)
            addBand(*chart, x, y, 0.5, last + 0.5, curves.relegatedFrom - 0.5, n + 0.5,
                    colours.relegationBand);
        for (size_t i = 0; i < curves.clubs.size(); ++i) {
            const PositionCurve& club = curves.clubs[i];
            // Colours go by the club's position in the list and wrap after four; only the
            // favourite gets the wide pen.
            QLineSeries* series =
                line(club.longName, colours.series[i % colours.series.size()], club.favourite);
            // Place m + 1 is plotted at x = m + 1, the same x that stepX gives the marker.
            for (size_t m = 0; m < club.places.size(); ++m)
                series->append(double(m + 1), club.places[m]);
            attach(*chart, series, x, y);
            explainOnHover(series, club.longName, club.places);
        }
        return chart;
    };
    return picture;
}

ChartPicture matchdayGoalsPicture(const MatchdayGoalsChart& goals)
{
    ChartPicture picture;
    picture.title =
        QStringLiteral("Saison ") + goals.seasonLabel + QStringLiteral(" – Tore pro Spieltag");
    picture.fileName = QStringLiteral("Tore pro Spieltag ") + fileSeason(goals.seasonLabel);
    // One step per matchday of the season, played or not; a negative count marks one without a
    // result.
    picture.steps = int(goals.goals.size());
    // A running season's marker starts on its last matchday with a result.
    for (int m = 0; m < picture.steps; ++m)
        if (goals.goals[m] >= 0)
            picture.firstStep = m;
    picture.stepX = [](int step) { return double(step + 1); };
    picture.describe = [goals](int step) {
        const QString head = QString::number(step + 1) + QStringLiteral(". Spieltag: ");
        // A negative count gives the no-result text instead of a number.
        const int g = goals.goals[step];
        if (g < 0)
            return head + QStringLiteral("noch ohne Ergebnis");
        // The per-game average is cut to its first four characters.
        return head + QString::number(g) + QStringLiteral(" Tore (Schnitt ") +
               decimal(goals.perMatchday(), 1) + QStringLiteral(" pro Spieltag, ") +
               shortDecimal(goals.perGame(), QLatin1Char(',')).left(4) +
               QStringLiteral(" pro Spiel)");
    };
    picture.build = [goals, title = picture.title](const ChartColours& colours) {
        QChart* chart = newChart(title, colours);
        const int days = int(goals.goals.size());
        auto* set = new QBarSet(QStringLiteral("Tore"));
        QStringList matchdays;
        int most = 0;
        for (int m = 0; m < days; ++m) {
            *set << std::max(goals.goals[m], 0);
            // most takes the raw value, so negative counts never raise it; with no goals at all it
            // stays 0.
            most = std::max(most, goals.goals[m]);
            matchdays << QString::number(m + 1);
        }
        set->setColor(colours.series[0]);
        set->setBorderColor(colours.series[0]);
        auto* bars = new QBarSeries;
        bars->append(set);
        bars->setBarWidth(0.7);
        // The bars stand on the categories, an axis not shown; the axis
        // shown numbers the matchdays, in steps that fit the width.
        auto* categories = new QBarCategoryAxis;
        categories->append(matchdays);
        categories->setVisible(false);
        chart->addAxis(categories, Qt::AlignBottom);
        QValueAxis* x = valueAxis(*chart, colours, QStringLiteral("Spieltag"), Qt::AlignBottom, 0.5,
                                  days + 0.5, days, 1);
        x->setGridLineVisible(false);
        // Room above the highest bar, rounded up to a multiple of 5: a most of 30 gives ceil(31 ×
        // 1.1 / 5) × 5 = ceil(6.82) × 5 = 35, ticked by 5; above 50 the ticks go by 10.
        const double top = std::ceil((most + 1) * 1.1 / 5) * 5;
        QValueAxis* y = valueAxis(*chart, colours, QStringLiteral("Tore"), Qt::AlignLeft, 0, top, 0,
                                  top > 50 ? 10 : 5);
        // The bars are placed on the hidden category axis, the average line on the visible value
        // axis, and both share the same y axis.
        attach(*chart, bars, categories, y);
        QLineSeries* average = line(QStringLiteral("Schnitt: ") + decimal(goals.perMatchday(), 1) +
                                        QStringLiteral(" Tore pro Spieltag"),
                                    colours.series[1], true);
        average->setPointsVisible(false);
        // A flat line across the whole x range at the average per matchday.
        average->append({{0.5, goals.perMatchday()}, {days + 0.5, goals.perMatchday()}});
        attach(*chart, average, x, y);
        return chart;
    };
    return picture;
}

} // namespace torvio
