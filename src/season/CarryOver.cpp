/*
 * Writes and reads the clubs carried from one season into the next as text lines: a count line,
 * then one "long,short" line per club. Writing encodes with encodeLines; reading decodes as
 * Windows-1252 or UTF-8. readCarryOverBefore finds the previous season's file by its label and
 * passes its bytes to readCarryOver. writeCarryOver first checks that the folder can place the
 * name, then stores carryOverBytes through writeDataFile. Errors carry the file name and a 1-based
 * line number, or 0 when the file is missing or cannot be read.
 */
#include "season/CarryOver.h"

#include "season/Backups.h"

#include "season/DataFolder.h"
#include "season/Season.h"
#include "season/TextFile.h"
#include "text/Windows1252.h"

namespace torvio {

QByteArray carryOverBytes(const QList<RegisterEntry>& clubs)
{
    QStringList lines;
    // The count is padded with spaces; the reader trims the first line, so both forms read back
    // alike.
    lines << QStringLiteral(" %1 ").arg(clubs.size());
    for (const RegisterEntry& club : clubs)
        lines << club.longName + QLatin1Char(',') + club.shortName;
    return encodeLines(lines);
}

ReadResult<QList<RegisterEntry>> readCarryOver(const QByteArray& bytes, const QString& fileName)
{
    const QStringList lines = splitLines(decodeWindows1252OrUtf8(bytes));
    auto fail = [&](int line, const QString& message) {
        return ReadError{fileName, line, message};
    };
    if (lines.isEmpty())
        return fail(1, QStringLiteral("Anzahl der Mannschaften erwartet"));
    bool ok = false;
    const int count = lines.first().trimmed().toInt(&ok);
    if (!ok || count < 0)
        return fail(1, QStringLiteral("Anzahl der Mannschaften als Zahl erwartet"));
    QList<RegisterEntry> clubs;
    // Lines after the announced count are never looked at, so a count of 0 reads as an empty list
    // whatever follows.
    for (int i = 1; i <= count; ++i) {
        if (i >= lines.size())
            return fail(i + 1,
                        QStringLiteral("Datei endet vorzeitig, Mannschaft %1 erwartet").arg(i));
        const QString& line = lines.at(i);
        // Splitting at the last comma: "A, B,XY" gives the long name "A, B" and the short name
        // "XY".
        const qsizetype comma = line.lastIndexOf(QLatin1Char(','));
        if (comma < 0)
            return fail(i + 1, QStringLiteral("Vereinsname, Komma und Kurzname erwartet"));
        clubs.append({line.mid(comma + 1).trimmed(), line.left(comma).trimmed()});
    }
    return clubs;
}

ReadResult<QList<RegisterEntry>> readCarryOverBefore(const DataFolder& folder, int startYear)
{
    const QString label = seasonLabelForStartYear(startYear - 1);
    const QString name = DataFolder::carryOverFileName(label);
    const QString path = folder.find(name);
    if (path.isEmpty())
        return ReadError{name, 0, QStringLiteral("Datei nicht vorhanden")};
    const ReadResult<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return ReadError{name, 0, bytes.error().message};
    return readCarryOver(*bytes, name);
}

WriteResult writeCarryOver(const DataFolder& folder, const QString& seasonLabel,
                           const QList<RegisterEntry>& clubs)
{
    const QString name = DataFolder::carryOverFileName(seasonLabel);
    if (folder.pathForWriting(name).isEmpty())
        return WriteError{
            name, QStringLiteral("Die Datei %1 kann nicht geschrieben werden: ungültiger Dateiname")
                      .arg(name)};
    return writeDataFile(folder, name, carryOverBytes(clubs));
}

} // namespace torvio
