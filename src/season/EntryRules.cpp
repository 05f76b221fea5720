/*
 * Checks that results entry and the season editor apply to typed text, the opening matchday and
 * pairings.
 */
#include "season/EntryRules.h"

#include <algorithm>

namespace torvio {

bool checkResultText(const QString& text)
{
    return text.isEmpty() || isResult(text);
}

bool parseDeduction(QStringView text, int* value)
{
    // Five digits at most bound n to 99999 before the loop, so the sum cannot overflow an int.
    if (text.isEmpty() || text.size() > 5)
        return false;
    int n = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + (c.unicode() - '0');
    }
    if (n > kMaxDeduction)
        return false;
    if (value)
        *value = n;
    return true;
}

int openingMatchday(const Season& season)
{
    const int last = season.matchdayCount();
    int opening = 1;
    for (int m = 1; m <= last; ++m) {
        if (season.isMatchdayComplete(m))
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
            // seen counts each club; a second sighting, or a 0 from an unpaired slot, rejects the
            // pairing.
            if (team < 1 || team > teamCount || seen[team]++ > 0)
                return false;
        }
    }
    return true;
}

} // namespace torvio
