// Fuzz target for the reader of OpenLigaDB's answers. What reads without
// error writes back (in both spellings of the keys) and reads again to the
// same games: the round trip season → answer → season. Every game read is
// consistent: a matchday, a date in the asked season, two different named
// clubs, goals only for a game played.
#include "import/OpenLigaDb.h"

#include <cstdlib>

using namespace torvio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    constexpr int kYear = 2024;
    const QString name = QStringLiteral("answer");
    const auto season = readOpenLigaDb(bytes, kYear, name);
    if (!season) {
        if (season.error().message.isEmpty())
            std::abort();
        return 0;
    }
    if (season->games.isEmpty() || season->startYear != kYear)
        std::abort();
    for (const SourceGame& game : season->games) {
        if (game.matchday < 1 || game.date < QDate(kYear, 7, 1) || game.date > QDate(kYear + 1, 6, 30) ||
            game.home.isEmpty() || game.away.isEmpty() || game.home == game.away ||
            (!game.played && (game.homeGoals != 0 || game.awayGoals != 0)))
            std::abort();
    }
    for (JsonKeys keys : {JsonKeys::CamelCase, JsonKeys::Capitalised}) {
        const auto back = readOpenLigaDb(writeOpenLigaDb(*season, keys), kYear, name);
        if (!back || *back != *season)
            std::abort();
    }
    return 0;
}
