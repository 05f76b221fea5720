#pragma once

#include "season/SeasonFileReader.h"

#include <QString>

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
