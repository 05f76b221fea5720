/*
 * Builds the season file's lines in the order the reader takes them: three numbers, the favourite,
 * one line per club, the dates, the first-half pairings and n·n results. encodeLines then turns
 * them into bytes, and writeFile hands those bytes to writeFileAtomically.
 */
#include "season/SeasonFileWriter.h"

#include "season/TextFile.h"

namespace torvio {

namespace {
QString numberLine(int value)
{
    // For example, 12 becomes " 12 ", and parseNumber skips the blanks on both sides.
    return QStringLiteral(" %1 ").arg(value);
}
} // namespace

QByteArray SeasonFileWriter::toBytes(const Season& season)
{
    const int n = season.teamCount();
    QStringList lines;
    // Reserves exactly the number of lines appended below.
    lines.reserve(4 + n + season.matchdayCount() + season.firstHalfMatchdays() * n + n * n);
    lines << numberLine(n) << numberLine(season.pointsPerWin) << numberLine(season.relegatedCount)
          << season.favouriteShort;
    for (int i = 1; i <= n; ++i) {
        const Team& t = season.team(i);
        // Names and the marker are quoted, but the deduction is not, matching the shape
        // parseTeamLine expects.
        lines << QStringLiteral("\"%1\",\"%2\",%3,\"%4\"")
                     .arg(t.shortName, t.longName, QString::number(t.deduction), t.marker);
    }
    for (int m = 1; m <= season.matchdayCount(); ++m)
        lines << season.matchdayDate(m);
    for (int m = 1; m <= season.firstHalfMatchdays(); ++m) {
        for (int slot = 1; slot <= n; ++slot)
            lines << numberLine(season.pairing(slot, m));
    }
    for (int h = 1; h <= n; ++h) {
        for (int a = 1; a <= n; ++a)
            lines << season.result(h, a);
    }
    return encodeLines(lines);
}

WriteResult SeasonFileWriter::writeFile(const Season& season, const QString& path)
{
    return writeFileAtomically(path, toBytes(season));
}

} // namespace torvio
