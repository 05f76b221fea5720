/*
 * Checks a season that has already been read for problems the reader lets through: points per win
 * other than 2 or 3, a relegation count outside 0 … n, a club twice on one matchday, and results
 * that are not well formed or pit a club against itself. pairingLine and resultLine turn a
 * position in the season back into its line in the season file, so each problem points at the line
 * to edit.
 */
#include "season/SeasonCheck.h"


#include <vector>

namespace torvio {

int pairingLine(int n, int slot, int matchday)
{
    // Skips four header lines, n club lines and 2n−2 date lines, then n lines per matchday. For
    // example, with n = 18, slot 1 of matchday 1 is 4 + 18 + 34 + 0 + 1 = 57.
    return 4 + n + (2 * n - 2) + (matchday - 1) * n + slot;
}

int resultLine(int n, int home, int away)
{
    // Results follow the (n−1)·n pairing lines, row by home club. For example, with n = 18, home 1
    // against away 1 is 56 + 306 + 0 + 1 = 363.
    return 4 + n + (2 * n - 2) + (n - 1) * n + (home - 1) * n + away;
}

QList<ReadError> checkSeason(const Season& season)
{
    QList<ReadError> problems;
    const QString file = season.seasonFileName;
    const int n = season.teamCount();
    if (season.pointsPerWin != 2 && season.pointsPerWin != 3)
        problems.append({file, 2, QStringLiteral("Punkte pro Sieg: 2 oder 3 erwartet")});
    if (season.relegatedCount < 0 || season.relegatedCount > n)
        problems.append({file, 3, QStringLiteral("Anzahl der Absteiger von 0 bis %1 erwartet").arg(n)});
    for (int m = 1; m <= season.firstHalfMatchdays(); ++m) {
        // Counts are indexed by club number 1 … n, and 0 marks an empty slot, which the check
        // below skips.
        std::vector<int> seen(n + 1, 0);
        for (int slot = 1; slot <= n; ++slot) {
            const int t = season.pairing(slot, m);
            // Only second and later appearances are reported, each at its own slot, so a club
            // three times on one matchday gives two problems.
            if (t != 0 && seen[t]++ > 0)
                problems.append({file, pairingLine(n, slot, m),
                                 QStringLiteral("Mannschaft %1 spielt am %2. Spieltag zweimal")
                                     .arg(t)
                                     .arg(m)});
        }
    }
    for (int h = 1; h <= n; ++h) {
        for (int a = 1; a <= n; ++a) {
            const QString& r = season.result(h, a);
            if (r.isEmpty())
                continue;
            if (h == a)
                problems.append({file, resultLine(n, h, a),
                                 QStringLiteral("Ergebnis einer Mannschaft gegen sich selbst")});
            else if (!isResult(r))
                problems.append({file, resultLine(n, h, a),
                                 QStringLiteral("Ergebnis der Form Tore:Tore erwartet, „%1“ gefunden")
                                     .arg(r)});
        }
    }
    return problems;
}

} // namespace torvio
