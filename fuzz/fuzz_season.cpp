// The season file reader. Oracles: what it reads writes back to the same
// bytes and reads again to the same season; the encoding is recognised as
// the full UTF-8 decoder would recognise it.
#include "season/SeasonFileReader.h"
#include "season/SeasonFileWriter.h"
#include "text/Windows1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdlib>

using namespace torvio;

namespace {

// What readsAsUtf8 decides, the slow way: a byte order mark, or at least one
// non-ASCII byte and nothing the UTF-8 decoder calls an error.
bool decodesAsUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    Q_UNUSED(decoded);
    return !utf8.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (readsAsUtf8(bytes) != decodesAsUtf8(bytes))
        std::abort(); // the quick look at the first non-ASCII byte decided wrongly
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
