#include "season/EntryRules.h"

#include <algorithm>

namespace torvio {

bool checkResultText(const QString& text)
{
    if (text.isEmpty())
        return true;
    if (text.size() < 3)
        return false;
    for (QChar c : text) {
        if (!(c == QLatin1Char(':') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon >= 1; // position 2 or later, counted from 1
}

int openingMatchday(const Season& season)
{
    const int last = season.matchdayCount();
    int opening = 1;
    for (int m = 1; m <= last; ++m) {
        int played = 0;
        for (int g = 1; g <= season.gamesPerMatchday(); ++g)
            played += season.gameResult(g, m).isEmpty() ? 0 : 1;
        if (played == season.gamesPerMatchday())
            opening = std::min(m + 1, last);
    }
    return std::max(opening, 1);
}

bool isCompletePairing(const std::vector<std::array<int, 2>>& pairing, int teamCount)
{
    if (int(pairing.size()) * 2 != teamCount)
        return false;
    std::vector<int> seen(teamCount + 1, 0);
    for (const auto& game : pairing) {
        for (int team : game) {
            if (team < 1 || team > teamCount || seen[team]++ > 0)
                return false;
        }
    }
    return true;
}

} // namespace torvio
