/*
 * Resolves file names inside one folder without regard to case, and builds on that to read files,
 * choose paths for writing and list season files. findEntry does the lookup: the exact path first,
 * then a scan of the folder's entries. find, read and pathForWriting reject names that are not
 * plain file names before looking, so none of them reaches outside the folder. Season file names
 * are recognised and ordered by the year at positions 4 to 7.
 */
#include "season/DataFolder.h"

#include "season/Season.h"
#include "season/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace torvio {

namespace {
QString findEntry(const QString& folder, const QString& name, QDir::Filters filters)
{
    const QString exact = QDir(folder).filePath(name);
    const QFileInfo info(exact);
    // The exact spelling must also be the kind asked for: with QDir::Dirs a directory, otherwise a
    // file. A folder named like a file is not returned.
    if (info.exists() && (filters & QDir::Dirs ? info.isDir() : info.isFile()))
        return exact;
    const QStringList entries = QDir(folder).entryList(filters | QDir::NoDotAndDotDot);
    // When several entries differ only in case, the first one the listing gives wins.
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    }
    return {};
}
} // namespace

DataFolder DataFolder::inProgramFolder(const QString& programFolder)
{
    const QString found = findEntry(programFolder, QStringLiteral("Daten"), QDir::Dirs);
    // When no Daten exists in any case, the path of a new one is kept, and isValid then reports
    // false.
    return DataFolder(found.isEmpty() ? QDir(programFolder).filePath(QStringLiteral("Daten"))
                                      : found);
}

bool DataFolder::isValid() const
{
    return !m_path.isEmpty() && QFileInfo(m_path).isDir();
}

bool DataFolder::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(QChar(0));
}

QString DataFolder::find(const QString& name) const
{
    if (!isPlainFileName(name) || m_path.isEmpty())
        return {};
    return findEntry(m_path, name, QDir::Files);
}

ReadResult<NamedBytes> DataFolder::read(const QString& name) const
{
    const ReadError notFound{name, 0, QStringLiteral("Datei nicht gefunden")};
    if (!isPlainFileName(name) || m_path.isEmpty())
        return notFound;
    // The name as given is the one find() prefers: tried first, it spares
    // looking at the file twice before reading it.
    if (std::optional<QByteArray> bytes = readRegularFile(m_path + QLatin1Char('/') + name))
        return NamedBytes{name, *std::move(bytes)};
    const QString path = find(name);
    if (path.isEmpty())
        return notFound;
    ReadResult<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    return NamedBytes{QFileInfo(path).fileName(), *std::move(bytes)};
}

QString DataFolder::pathForWriting(const QString& name) const
{
    if (!isPlainFileName(name) || m_path.isEmpty())
        return {};
    const QString existing = find(name);
    return existing.isEmpty() ? QDir(m_path).filePath(name) : existing;
}

QString DataFolder::seasonFileName(int startYear)
{
    return seasonFileNameForStartYear(startYear);
}

int DataFolder::seasonStartYear(const QString& fileName)
{
    // Liga + four-digit year + "." + two digits
    if (fileName.size() != 11 || !fileName.startsWith(QLatin1String("liga"), Qt::CaseInsensitive) ||
        fileName.at(8) != QLatin1Char('.'))
        return 0;
    bool ok = false;
    const int year = fileName.mid(4, 4).toInt(&ok);
    return ok ? year : 0;
}

QStringList DataFolder::seasonFiles() const
{
    QStringList names;
    const QStringList entries = QDir(m_path).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (seasonStartYear(entry) != 0)
            names.append(entry);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.mid(4).compare(b.mid(4)) < 0; });
    return names;
}

QString DataFolder::newestSeasonFile() const
{
    const QStringList names = seasonFiles();
    return names.isEmpty() ? QString() : names.last();
}

} // namespace torvio
