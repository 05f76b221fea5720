#include "season/TextFile.h"

#include "text/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace torvio {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encodeLines(const QStringList& lines)
{
    QString joined;
    for (const QString& line : lines) {
        joined += line;
        joined += QStringLiteral("\r\n");
    }
    return encodeWindows1252(joined);
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const QString name = QFileInfo(path).fileName();
    auto failed = [&](const char* what) {
        return WriteError{name, QStringLiteral("Die Datei %1 kann nicht %2 werden: %3")
                                    .arg(name, QLatin1String(what), file.errorString())};
    };
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // answer: a buffered QSaveFile may report a commit as done although the
    // final flush wrote only part of the bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed("geschrieben");
    if (file.write(bytes) != bytes.size()) {
        const WriteError error = failed("geschrieben");
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return failed("gespeichert");
    return {};
}

ReadResult<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadError{
            QFileInfo(path).fileName(), 0,
            QStringLiteral("Datei kann nicht geöffnet werden: %1").arg(file.errorString())};
    return file.readAll();
}

} // namespace torvio
