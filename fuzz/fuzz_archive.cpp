// The season reader's lenient mode, as the all-time statistics read the
// archive. Oracles: what it reads it reads again the same after writing; it
// refuses exactly what the standard mode refuses, with the same error; and
// what both read has the same clubs' count, pairings and results.
#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"
#include "stats/alltime/Archive.h"
#include "text/Windows1252.h"

#include <cstdlib>

using namespace torvio;
using namespace torvio::alltime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto archive = readArchiveSeason(bytes, 2000);
    SeasonFileReader reader;
    const auto season = reader.read(bytes, QStringLiteral("Liga2000.01"));
    if (!archive) {
        if (archive.error().message.isEmpty() || season ||
            archive.error().toString() != season.error().toString())
            std::abort(); // a failure says why, as the standard mode says it
        return 0;
    }
    if (!season)
        std::abort();
    const Season& a = archive->season;
    if (a.teamCount() != season->teamCount() || a.pointsPerWin != season->pointsPerWin)
        std::abort();
    for (int m = 1; m <= a.matchdayCount(); ++m)
        for (int slot = 1; slot <= a.teamCount(); ++slot)
            if (a.pairing(slot, m) != season->pairing(slot, m))
                std::abort();
    for (int h = 1; h <= a.teamCount(); ++h)
        for (int g = 1; g <= a.teamCount(); ++g)
            if (a.result(h, g) != season->result(h, g))
                std::abort();
    const QByteArray written = SeasonFileWriter::toBytes(archive->season);
    if (readsAsUtf8(written)) // such bytes read as UTF-8: no round trip
        return 0;
    const auto again = readArchiveSeason(written, 2000);
    if (!again || !(again->season == archive->season))
        std::abort();
    return 0;
}
