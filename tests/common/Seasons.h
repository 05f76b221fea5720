#pragma once

#include "season/SeasonFileReader.h"

#include <QString>

#include <algorithm>
#include <vector>

// Seasons the tests start from: shipped ones (data/Daten) and small fixtures
// (tests/fixtures/Daten). A file that does not read stops the test run.
inline torvio::Season readSeasonOrDie(const QString& path)
{
    torvio::SeasonFileReader reader;
    auto season = reader.readFile(path);
    if (!season)
        qFatal("%s", qPrintable(season.error().toString()));
    return *season;
}

inline torvio::Season shippedSeason(const QString& name)
{
    return readSeasonOrDie(QStringLiteral(TORVIO_DATA "/Daten/") + name);
}

inline torvio::Season fixtureSeason(const QString& name)
{
    return readSeasonOrDie(QStringLiteral(TORVIO_FIXTURES "/Daten/") + name);
}

// A season of n clubs T1 … Tn with a round-robin schedule (circle method):
// every club plays every other once in the first half.
inline torvio::Season roundRobin(int n, const QString& fileName, int pointsPerWin)
{
    torvio::Season s(n);
    s.seasonFileName = fileName;
    s.pointsPerWin = pointsPerWin;
    for (int i = 1; i <= n; ++i)
        s.team(i) =
            torvio::Team{QStringLiteral("T%1").arg(i), QStringLiteral("Team %1").arg(i), 0, {}};
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i)
        ring[i] = i + 1;
    for (int m = 1; m < n; ++m) {
        for (int g = 0; g < n / 2; ++g) {
            const int a = ring[g], b = ring[n - 1 - g];
            const bool swap = (m + g) % 2 == 0;
            s.setPairing(2 * g + 1, m, swap ? b : a);
            s.setPairing(2 * g + 2, m, swap ? a : b);
        }
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    return s;
}
