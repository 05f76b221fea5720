#include "season/TextFile.h"

#include "text/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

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

std::optional<QByteArray> readRegularFile(const QString& path)
{
#ifdef Q_OS_UNIX
    // Four system calls: QFile spends twice as many, which costs more than
    // reading a season file when the all-time statistics read all of them.
    // Only a regular file is opened, so that a pipe never blocks.
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // One byte more than the size known, so that a file that grew since is
    // read on to its end.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    bool failed = false;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(2 * size);
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        size += got;
        if (size == qsizetype(info.st_size) && size < bytes.size())
            break; // all the bytes the size promised, and no more came
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    if (size == 0)
        return QByteArray(); // as QFile::readAll gives it
    bytes.truncate(size);
    return bytes;
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

ReadResult<QByteArray> readWholeFile(const QString& path)
{
    if (std::optional<QByteArray> bytes = readRegularFile(path))
        return *std::move(bytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadError{
            QFileInfo(path).fileName(), 0,
            QStringLiteral("Datei kann nicht geöffnet werden: %1").arg(file.errorString())};
    return file.readAll();
}

} // namespace torvio
