/*
 * Turns standings into the cell texts of the table view. overallHeaders gives the 30 captions, and
 * overallRowTexts gives the 30 cells of a row, built from the block helpers in TableColumn order.
 * The Table's goal rule and points per win decide how the goal value and the points read.
 */
#include "standings/TableText.h"

#include "text/FixedWidth.h"

namespace torvio {

QString goalValueHeader(GoalRule rule)
{
    return rule == GoalRule::Quotient ? QStringLiteral("Quo") : QStringLiteral("Diff");
}

QString goalValueTooltip(GoalRule rule)
{
    return rule == GoalRule::Quotient
               ? QStringLiteral(" Torquotient: Erzielte Tore geteilt durch Gegentore ")
               : QStringLiteral(" Tordifferenz: Erzielte Tore minus Gegentore ");
}

QStringList overallHeaders(GoalRule rule)
{
    const QString value = goalValueHeader(rule);
    QStringList headers = {QStringLiteral("#"), QStringLiteral("-1"), QStringLiteral("Verein"),
                           QString(),           QStringLiteral("Sp"), QStringLiteral("gw"),
                           QStringLiteral("ue"), QStringLiteral("vl"), QStringLiteral("Tore"),
                           value,               QStringLiteral("Pkt"), QStringLiteral("-")};
    // The home and away blocks share one set of 7 captions, making 12 + 14 + 4 = 30 headers in
    // all.
    for (int block = 0; block < 2; ++block) {
        headers << QStringLiteral("Sp") << QStringLiteral("gw") << QStringLiteral("ue")
                << QStringLiteral("vl") << QStringLiteral("Tore") << value << QStringLiteral("Pkt");
    }
    headers << QStringLiteral("Sort") << QStringLiteral("M$Kurz") << QStringLiteral("FormGes")
            << QStringLiteral("Tend");
    return headers;
}

QString goalValueText(const Block& block, GoalRule rule)
{
    if (rule == GoalRule::Difference)
        return QString::number(block.difference());
    // Under the quotient rule the value is written by germanDecimal. A quotient that the block
    // does not give leaves the cell empty.
    const auto q = block.quotient();
    return q ? germanDecimal(*q) : QString();
}

QString pointsText(const Block& block, int pointsPerWin)
{
    // Under the two-point rule, points read as plus:minus, for example 30:20; otherwise only the
    // points are shown.
    if (pointsPerWin == 2)
        return QStringLiteral("%1:%2").arg(block.points).arg(block.minusPoints);
    return QString::number(block.points);
}

QString goalsText(const Block& block)
{
    return QStringLiteral("%1:%2").arg(block.goalsFor).arg(block.goalsAgainst);
}

QString rankText(int rank)
{
    return rightIn(rank, 3);
}

QStringList blockTexts(const Block& block, const Table& table)
{
    return {QString::number(block.games),  QString::number(block.wins),
            QString::number(block.draws),  QString::number(block.losses),
            goalsText(block),              goalValueText(block, table.goalRule),
            pointsText(block, table.pointsPerWin)};
}

QStringList overallRowTexts(const StandingsRow& row, const Table& table)
{
    QStringList cells;
    // Cells 1 … 4 hold the rank, the earlier rank in parentheses (or empty), the long name and the
    // marker.
    cells << rankText(row.rank)
          << (row.lastPlacement ? QStringLiteral("(%1)").arg(*row.lastPlacement) : QString())
          << row.longName << row.marker;
    QStringList overall = blockTexts(row.overall, table);
    // Only the overall games cell gets a leading space.
    overall[0] = QLatin1Char(' ') + overall[0];
    // The 7 overall cells take columns 5 … 11, the deduction takes 12, home takes 13 … 19 and away
    // takes 20 … 26.
    cells << overall << QString::number(row.deduction);
    cells << blockTexts(row.home, table) << blockTexts(row.away, table);
    // Hidden helper columns: an ordering key, the short name, the form curve
    // and the last placement.
    cells << zeroPadded(row.rank, 3) << row.shortName
          << row.formCurve << (row.lastPlacement ? QString::number(*row.lastPlacement) : QString());
    return cells;
}

QString placementChangeText(int lastPlacement, int position)
{
    // A positive change is a climb: moving from 5 to 3 gives "+2". Moving from 2 to 4 gives "-2",
    // with the sign coming from QString::number. No change gives "°".
    const int change = lastPlacement - position;
    if (change > 0)
        return QStringLiteral("+%1").arg(change);
    if (change < 0)
        return QString::number(change);
    return QStringLiteral("°");
}

QString markerTooltip(const QString& marker)
{
    QString tip;
    // Later tests overwrite earlier ones, so "MP" outranks M and P, and M or P outranks A. For
    // example, "AM" reads as the reigning champion only.
    if (marker.contains(QLatin1Char('A')))
        tip = QStringLiteral(" Aufsteiger ");
    if (marker.contains(QLatin1Char('M')))
        tip = QStringLiteral(" Amtierender Meister ");
    if (marker.contains(QLatin1Char('P')))
        tip = QStringLiteral(" Amtierender Pokalsieger ");
    if (marker.contains(QLatin1String("MP")))
        tip = QStringLiteral(" Amtierender Meister und Pokalsieger ");
    return tip;
}

} // namespace torvio
