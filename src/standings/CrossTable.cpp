/*
 * Builds the texts of the cross table from a Season: each cell, the corner heading and the tooltip
 * for a game. crossTableTooltip() first asks crossCell() for the cell, and then looks up the
 * pairing's matchday and date through matchdayOfPairing().
 */
#include "standings/CrossTable.h"

#include <QDate>

namespace torvio {

CrossCell crossCell(const Season& season, int row, int column)
{
    if (row == column) {
        const QString text = QStringLiteral("BUNDESLIGA*") + season.seasonLabel();
        // The string runs down the diagonal one character per row. With label "2009.10" the string
        // is 18 characters long, row 12 shows "2", and rows past 18 stay empty.
        return {CrossCell::Diagonal, row <= text.size() ? text.mid(row - 1, 1) : QString()};
    }
    const QString& result = season.result(row, column);
    if (!result.isEmpty())
        return {CrossCell::Result, result};
    const int m = matchdayOfPairing(season, row, column);
    if (m == 0)
        return {CrossCell::Unpaired, Season::placeholderDate()};
    return {CrossCell::Date, season.matchdayDate(m)};
}

QString crossTableCorner(const Season& season)
{
    return QStringLiteral("BL-Saison ") + season.seasonLabel();
}

QString longWeekday(int dayOfWeek)
{
    static const QString names[] = {QStringLiteral("Montag"),   QStringLiteral("Dienstag"),
                                    QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                                    QStringLiteral("Freitag"),  QStringLiteral("Samstag"),
                                    QStringLiteral("Sonntag")};
    // Numbers outside 1 to 7 give an empty name.
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[dayOfWeek - 1] : QString();
}

QString crossTableTooltip(const Season& season, int home, int away)
{
    if (home == away || home < 1 || away < 1 || home > season.teamCount() || away > season.teamCount())
        return {};
    const CrossCell cell = crossCell(season, home, away);
    // Only cells whose text holds a colon or a dot get a tooltip.
    if (!cell.text.contains(QLatin1Char(':')) && !cell.text.contains(QLatin1Char('.')))
        return {};
    const int m = matchdayOfPairing(season, home, away);
    if (m == 0)
        return {};
    const QString dateText = season.matchdayDate(m);
    const QDate date = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
    // A date that does not parse as dd.MM.yyyy is shown as stored, without a weekday.
    const QString when = date.isValid() ? longWeekday(date.dayOfWeek()) + QLatin1Char(' ') + dateText : dateText;
    return QStringLiteral(" %1. Spieltag am  %2 ").arg(m).arg(when);
}

} // namespace torvio
