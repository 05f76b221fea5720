/*
 * Fuzz target for the carry-over reader: a failed read must give a message, and clubs that read
 * are written with carryOverBytes and must read back equal, except when the written bytes would be
 * taken as UTF-8.
 */
#include "season/CarryOver.h"
#include "text/Windows1252.h"

#include <cstdlib>

using namespace torvio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto clubs = readCarryOver(bytes, QStringLiteral("Bestteams2000.01"));
    if (!clubs) {
        if (clubs.error().message.isEmpty())
            std::abort();
        return 0;
    }
    if (readsAsUtf8(carryOverBytes(*clubs)))
        return 0; // see fuzz_season
    const auto back = readCarryOver(carryOverBytes(*clubs), QStringLiteral("Bestteams2000.01"));
    if (!back || *back != *clubs)
        std::abort();
    return 0;
}
