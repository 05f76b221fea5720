/*
 * Turns all-time data into ChartPictures: one for a club's final place and points season by
 * season, and one for the league's goals per game. Each picture carries a title, a file name, a
 * step count, plus stepX and describe, which work on a copy of the season list. Its build function
 * makes the chart anew for the colours given, so the same picture can be drawn in a window and
 * into a file. A season the club spent outside the Bundesliga (place 0) breaks both of its lines.
 */
#include "charts/ChartParts.h"
#include "charts/Pictures.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace torvio {

using namespace chartparts;
using alltime::ClubSeason;

namespace {

QString seasonRange(const QString& first, const QString& last)
{
    return QStringLiteral("Saisons ") + first + QStringLiteral(" bis ") + last;
}

// The seasons as years on the x axis, a tick every five years.
QValueAxis* yearAxis(QChart& chart, const ChartColours& colours, int first, int last)
{
    // The range reaches half a season beyond both ends so the end points do not sit on the border.
    // The anchor rounds the first year down to a multiple of five: 1963 gives anchor 1960 and
    // ticks at 1965, 1970 and so on.
    QValueAxis* x = valueAxis(chart, colours, QStringLiteral("Saison (Startjahr)"), Qt::AlignBottom,
                              first - 0.5, last + 0.5, first - first % 5, 5);
    return x;
}

// One line drawn in pieces: a new piece after every gap, each piece in the
// line's colour, only the first in the legend.
class BrokenLine
{
public:
    BrokenLine(QChart& chart, QAbstractAxis* x, QAbstractAxis* y, QString name, QColor colour,
               bool dashed)
        : m_chart(chart), m_x(x), m_y(y), m_name(std::move(name)), m_colour(colour),
          m_dashed(dashed)
    {
    }
    void add(double x, double y)
    {
        // A new series starts after each gap. The post-increment leaves only the first piece
        // (m_pieces still 0) in the legend.
        if (!m_piece) {
            m_piece = line(m_name, m_colour);
            if (m_dashed) {
                QPen pen = m_piece->pen();
                pen.setStyle(Qt::DashLine);
                m_piece->setPen(pen);
            }
            attach(m_chart, m_piece, m_x, m_y);
            if (m_pieces++ > 0)
                hideFromLegend(m_chart, m_piece);
        }
        m_piece->append(x, y);
    }
    // Only forgets the current piece, which stays in the chart; two gaps in a row create no empty
    // series, since a piece is made only by the next add.
    void gap() { m_piece = nullptr; }

private:
    QChart& m_chart;
    QAbstractAxis* m_x;
    QAbstractAxis* m_y;
    QString m_name;
    QColor m_colour;
    bool m_dashed;
    // Once attached, the piece belongs to the chart; this is just the piece being extended.
    QLineSeries* m_piece = nullptr;
    int m_pieces = 0;
};

QString pointsText(const ClubSeason& s)
{
    const Block& o = s.overall;
    QString points = QString::number(o.points);
    // Under the two-point rule minus points are shown too, as in "40:28 Punkte (2-Punkte-Regel)";
    // otherwise "52 Punkte (3-Punkte-Regel)".
    if (s.pointsPerWin == 2)
        points += QLatin1Char(':') + QString::number(o.minusPoints);
    return points + QStringLiteral(" Punkte (") + QString::number(s.pointsPerWin) +
           QStringLiteral("-Punkte-Regel)");
}

} // namespace

ChartPicture clubHistoryPicture(const alltime::ClubHistory& history, const QString& longName)
{
    ChartPicture picture;
    const auto& seasons = history.seasons;
    picture.title = longName;
    picture.fileName = QStringLiteral("Platzierungen ") + longName;
    // Without seasons the title and file name are just the club's name, with no range.
    if (!seasons.empty()) {
        picture.title +=
            QStringLiteral(" – ") + seasonRange(seasons.front().label, seasons.back().label);
        picture.fileName += QLatin1Char(' ') + fileSeason(seasons.front().label) +
                            QStringLiteral(" bis ") + fileSeason(seasons.back().label);
    }
    picture.steps = int(seasons.size());
    // [seasons] copies the vector into each lambda, so the picture keeps its data after the
    // history it came from is gone.
    picture.stepX = [seasons](int step) { return double(seasons[step].year); };
    picture.describe = [seasons](int step) {
        const ClubSeason& s = seasons[step];
        const QString head = QStringLiteral("Saison ") + s.label + QStringLiteral(": ");
        if (s.place == 0)
            return head + QStringLiteral("nicht in der Bundesliga");
        return head + QString::number(s.place) + QStringLiteral(". Platz von ") +
               QString::number(s.teamCount) + QStringLiteral(", ") + pointsText(s);
    };
    picture.build = [seasons, title = picture.title](const ChartColours& colours) {
        QChart* chart = newChart(title, colours);
        // An empty history gives a chart with only its title, no axes or lines.
        if (seasons.empty())
            return chart;
        int clubs = 0, points = 0;
        for (const ClubSeason& s : seasons) {
            clubs = std::max(clubs, s.teamCount);
            points = std::max(points, s.overall.points);
        }
        QValueAxis* x = yearAxis(*chart, colours, seasons.front().year, seasons.back().year);
        QValueAxis* place = valueAxis(*chart, colours, QStringLiteral("Abschlussplatz"),
                                      Qt::AlignLeft, 0.5, clubs + 0.5, 1, clubs > 10 ? 2 : 1);
        place->setReverse(true);
        // The next multiple of ten strictly above the most points: 64 gives ceil(6.5) · 10 = 70,
        // and 70 gives ceil(7.1) · 10 = 80, so the highest point never touches the top.
        const double top = std::ceil((points + 1) / 10.0) * 10;
        QValueAxis* pointsAxis = valueAxis(*chart, colours, QStringLiteral("Punkte"),
                                           Qt::AlignRight, 0, top, 0, top > 60 ? 20 : 10);
        // Only the place axis draws grid lines.
        pointsAxis->setGridLineVisible(false);
        BrokenLine places(*chart, x, place, QStringLiteral("Abschlussplatz"), colours.series[0],
                          false);
        BrokenLine pointLine(*chart, x, pointsAxis,
                             QStringLiteral("Punkte nach der Regel der Saison"), colours.series[1],
                             true);
        for (const ClubSeason& s : seasons) {
            // Both lines break together, so a season outside the league leaves a gap in each.
            if (s.place == 0) {
                places.gap();
                pointLine.gap();
                continue;
            }
            places.add(s.year, s.place);
            pointLine.add(s.year, s.overall.points);
        }
        return chart;
    };
    return picture;
}

ChartPicture leagueGoalsPicture(const alltime::LeagueGoals& league)
{
    ChartPicture picture;
    const auto& seasons = league.seasons;
    picture.title = QStringLiteral("Bundesliga – Tore pro Spiel");
    picture.fileName = QStringLiteral("Tore pro Spiel");
    if (!seasons.empty()) {
        picture.title +=
            QStringLiteral(", ") + seasonRange(seasons.front().label, seasons.back().label);
        picture.fileName += QLatin1Char(' ') + fileSeason(seasons.front().label) +
                            QStringLiteral(" bis ") + fileSeason(seasons.back().label);
    }
    picture.steps = int(seasons.size());
    picture.stepX = [seasons](int step) { return double(seasons[step].year); };
    picture.describe = [seasons](int step) {
        const alltime::SeasonGoals& s = seasons[step];
        // cut after two decimals, as the list of goal averages shows it
        return QStringLiteral("Saison ") + alltime::ArchiveSeason::markedLabel(s.label, s.complete) +
               QStringLiteral(": ") + shortDecimal(s.perGame(), QLatin1Char(',')).left(4) +
               QStringLiteral(" Tore pro Spiel (") + QString::number(s.goals) +
               QStringLiteral(" Tore in ") + QString::number(s.games) + QStringLiteral(" Spielen)");
    };
    picture.build = [seasons, title = picture.title](const ChartColours& colours) {
        QChart* chart = newChart(title, colours);
        if (seasons.empty())
            return chart;
        double most = 0;
        for (const alltime::SeasonGoals& s : seasons)
            most = std::max(most, s.perGame());
        QValueAxis* x = yearAxis(*chart, colours, seasons.front().year, seasons.back().year);
        QValueAxis* y = valueAxis(*chart, colours, QStringLiteral("Tore pro Spiel"), Qt::AlignLeft,
                                  0, std::ceil(most * 2 + 0.5) / 2, 0, 0.5);
        // One unbroken wide line, since every season has a value.
        QLineSeries* series = line(QStringLiteral("Tore pro Spiel"), colours.series[0], true);
        for (const alltime::SeasonGoals& s : seasons)
            series->append(s.year, s.perGame());
        attach(*chart, series, x, y);
        return chart;
    };
    return picture;
}

} // namespace torvio
