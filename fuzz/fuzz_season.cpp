#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"
#include "text/Windows1252.h"

#include <cstdlib>

using namespace torvio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SeasonFileReader reader;
    const auto season = reader.read(bytes, QStringLiteral("Liga2000.01"));
    if (!season) {
        if (season.error().message.isEmpty())
            std::abort(); // a failure must say why
        return 0;
    }
    const QByteArray written = SeasonFileWriter::toBytes(*season);
    // Windows-1252 bytes that also form valid UTF-8 are read as UTF-8 (a file
    // that went through another system); such a season cannot round-trip.
    if (readsAsUtf8(written))
        return 0;
    const auto again = reader.read(written, QStringLiteral("Liga2000.01"));
    if (!again || !(*again == *season))
        std::abort();
    if (SeasonFileWriter::toBytes(*again) != written)
        std::abort();
    return 0;
}
