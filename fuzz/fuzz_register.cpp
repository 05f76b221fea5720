#include "import/NewClubs.h"
#include "season/TeamRegister.h"
#include "season/TextFile.h"
#include "text/Windows1252.h"

#include <cstdlib>

using namespace torvio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TeamRegister entries = readRegister(bytes);
    // A club appended to a register that reads without a problem is read
    // back after every entry that was there.
    if (checkRegister(bytes, QString()).isEmpty()) {
        const RegisterEntry club{proposeShortName(QStringLiteral("Neuer Verein"), {}),
                                 QStringLiteral("Neuer Verein Süd")};
        if (newClubProblem(club, entries).isEmpty() &&
            readRegister(appendToRegister(bytes, {club})) != entries + TeamRegister{club})
            std::abort();
    }
    // Entries without double quotes, written quoted one per line, read back unchanged.
    TeamRegister quotable;
    QStringList lines;
    for (const RegisterEntry& e : entries) {
        if (e.shortName.contains(QLatin1Char('"')) || e.longName.contains(QLatin1Char('"')))
            continue;
        quotable.append(e);
        lines << QStringLiteral("\"%1\",\"%2\"").arg(e.shortName, e.longName);
    }
    if (readsAsUtf8(encodeLines(lines)))
        return 0; // see fuzz_season
    const TeamRegister back = readRegister(encodeLines(lines));
    if (back != quotable)
        std::abort();
    return 0;
}
