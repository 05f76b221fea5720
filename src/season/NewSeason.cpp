/*
 * Validates the header fields of a new season as typed and fills in the empty plan it starts from.
 */
#include "season/NewSeason.h"

#include "season/Season.h"

#include <QStringList>

namespace torvio {

int latestStartYear(int currentYear)
{
    return currentYear + 1;
}

bool isValidStartYear(const QString& text, int currentYear)
{
    bool ok = false;
    const int year = text.toInt(&ok);
    return ok && year >= kEarliestStartYear && year <= latestStartYear(currentYear);
}

bool isValidTeamCount(const QString& text)
{
    static const QStringList counts = {QStringLiteral("4"), QStringLiteral("16"),
                                       QStringLiteral("18"), QStringLiteral("20"),
                                       QStringLiteral("22")};
    // The whole text must equal a listed value, so " 18" and "018" fail.
    return counts.contains(text);
}

bool isValidPointsPerWin(const QString& text)
{
    return text == QLatin1String("2") || text == QLatin1String("3");
}

bool isValidRelegatedCount(const QString& text)
{
    // Exactly one character, so "10" or "06" fails.
    return text.size() == 1 && text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('6');
}

QString newSeasonFileName(int startYear)
{
    return QStringLiteral("liga") + seasonLabelForStartYear(startYear);
}

void startBlankPlan(Season& season, const QList<RegisterEntry>& carriedOver)
{
    const int n = season.teamCount();
    // Clubs beyond the season's size are dropped. Only the names are copied; deduction and marker
    // keep what the team already holds.
    for (int i = 0; i < carriedOver.size() && i < n; ++i) {
        season.team(i + 1).longName = carriedOver.at(i).longName;
        season.team(i + 1).shortName = carriedOver.at(i).shortName;
    }
    for (int m = 1; m <= season.matchdayCount(); ++m)
        season.setMatchdayDate(m, Season::placeholderDate());
    // Only first-half pairings are stored and the second half mirrors them, so clearing these
    // empties every matchday.
    for (int m = 1; m <= season.firstHalfMatchdays(); ++m)
        for (int s = 1; s <= n; ++s)
            season.setPairing(s, m, 0);
}

} // namespace torvio
