#include "tipp/TipsFile.h"

#include <cstdlib>

using namespace torvio;

// What reads as a round writes back and reads again to the same round, and
// the file written then is what the program writes for that round.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto round = readTips(bytes, QStringLiteral("Tipps2000.01"));
    if (!round) {
        if (round.error().message.isEmpty() || round.error().file.isEmpty())
            std::abort(); // a failure must say where and why
        return 0;
    }
    const QByteArray written = tipsBytes(*round, QStringLiteral("2000.01"));
    const auto again = readTips(written, QStringLiteral("Tipps2000.01"));
    if (!again || !(*again == *round))
        std::abort();
    if (tipsBytes(*again, QStringLiteral("2000.01")) != written)
        std::abort();
    return 0;
}
