#pragma once

#include "common/Seasons.h"
#include "season/Season.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <vector>

// Small seasons for the statistics tests: n clubs "Team 1" … "Team n" (short
// names T1 … Tn) with a round-robin schedule (circle method), dated a week
// apart from 05.08.2000, without results.
inline torvio::Season statSeason(int n, int pointsPerWin = 3,
                                 const QString& fileName = QStringLiteral("Liga2000.01"))
{
    torvio::Season s = roundRobin(n, fileName, pointsPerWin);
    const QDate start(2000, 8, 5);
    for (int m = 1; m <= s.matchdayCount(); ++m)
        s.setMatchdayDate(m, start.addDays(7 * (m - 1)).toString(QStringLiteral("dd.MM.yyyy")));
    return s;
}

// Sets the results of the games of a matchday in game order ("" leaves one unplayed).
inline void setDay(torvio::Season& s, int matchday, const QStringList& results)
{
    for (int g = 1; g <= results.size(); ++g)
        s.setResult(s.homeTeam(g, matchday), s.awayTeam(g, matchday), results[g - 1]);
}

// Gives the club the outcomes of the text, one letter per matchday from 1:
// S win, U draw, N defeat, - no result.
inline void setOutcomes(torvio::Season& s, int team, const QString& outcomes)
{
    for (int m = 1; m <= outcomes.size(); ++m) {
        for (int g = 1; g <= s.gamesPerMatchday(); ++g) {
            const int h = s.homeTeam(g, m), a = s.awayTeam(g, m);
            if (h != team && a != team)
                continue;
            const QChar c = outcomes.at(m - 1);
            const bool home = h == team;
            QString r;
            if (c == QLatin1Char('S'))
                r = home ? QStringLiteral("1:0") : QStringLiteral("0:1");
            else if (c == QLatin1Char('N'))
                r = home ? QStringLiteral("0:1") : QStringLiteral("1:0");
            else if (c == QLatin1Char('U'))
                r = QStringLiteral("1:1");
            s.setResult(h, a, r);
        }
    }
}
