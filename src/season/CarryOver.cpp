#include "season/CarryOver.h"

#include "season/DataFolder.h"
#include "season/TextFile.h"
#include "text/Windows1252.h"

namespace torvio {

QByteArray carryOverBytes(const QList<RegisterEntry>& clubs)
{
    QStringList lines;
    lines << QStringLiteral(" %1 ").arg(clubs.size());
    for (const RegisterEntry& club : clubs)
        lines << club.longName + QLatin1Char(',') + club.shortName;
    return encodeLines(lines);
}

std::optional<QList<RegisterEntry>> readCarryOver(const QByteArray& bytes, const QString& fileName,
                                                  ReadError* error)
{
    const QStringList lines = splitLines(decodeWindows1252OrUtf8(bytes));
    auto fail = [&](int line, const QString& message) {
        if (error)
            *error = ReadError{fileName, line, message};
        return std::nullopt;
    };
    if (lines.isEmpty())
        return fail(1, QStringLiteral("Anzahl der Mannschaften erwartet"));
    bool ok = false;
    const int count = lines.first().trimmed().toInt(&ok);
    if (!ok || count < 0)
        return fail(1, QStringLiteral("Anzahl der Mannschaften als Zahl erwartet"));
    QList<RegisterEntry> clubs;
    for (int i = 1; i <= count; ++i) {
        if (i >= lines.size())
            return fail(i + 1, QStringLiteral("Datei endet vorzeitig, Mannschaft %1 erwartet").arg(i));
        const QString& line = lines.at(i);
        const qsizetype comma = line.lastIndexOf(QLatin1Char(','));
        if (comma < 0)
            return fail(i + 1, QStringLiteral("Vereinsname, Komma und Kurzname erwartet"));
        clubs.append({line.mid(comma + 1).trimmed(), line.left(comma).trimmed()});
    }
    return clubs;
}

std::optional<QList<RegisterEntry>> readCarryOverBefore(const DataFolder& folder, int startYear,
                                                        ReadError* error)
{
    const QString label =
        QStringLiteral("%1.%2").arg(startYear - 1).arg(startYear % 100, 2, 10, QLatin1Char('0'));
    const QString name = DataFolder::carryOverFileName(label);
    const QString path = folder.find(name);
    QByteArray bytes;
    QString message;
    if (path.isEmpty() || !readWholeFile(path, &bytes, &message)) {
        if (error)
            *error = ReadError{name, 0,
                               message.isEmpty() ? QStringLiteral("Datei nicht vorhanden") : message};
        return std::nullopt;
    }
    return readCarryOver(bytes, name, error);
}

bool writeCarryOver(const DataFolder& folder, const QString& seasonLabel,
                    const QList<RegisterEntry>& clubs, QString* error)
{
    const QString path = folder.pathForWriting(DataFolder::carryOverFileName(seasonLabel));
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Ungültiger Dateiname");
        return false;
    }
    return writeFileAtomically(path, carryOverBytes(clubs), error);
}

} // namespace torvio
