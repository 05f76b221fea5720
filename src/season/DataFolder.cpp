#include "season/DataFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace torvio {

namespace {
QString findEntry(const QString& folder, const QString& name, QDir::Filters filters)
{
    const QString exact = QDir(folder).filePath(name);
    const QFileInfo info(exact);
    if (info.exists() && (filters & QDir::Dirs ? info.isDir() : info.isFile()))
        return exact;
    const QStringList entries = QDir(folder).entryList(filters | QDir::NoDotAndDotDot);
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

QString DataFolder::pathForWriting(const QString& name) const
{
    if (!isPlainFileName(name) || m_path.isEmpty())
        return {};
    const QString existing = find(name);
    return existing.isEmpty() ? QDir(m_path).filePath(name) : existing;
}

QStringList DataFolder::seasonFiles() const
{
    QStringList names;
    const QStringList entries = QDir(m_path).entryList(QDir::Files);
    for (const QString& entry : entries) {
        // Liga + four-digit year + "." + two digits
        if (entry.size() == 11 && entry.startsWith(QLatin1String("liga"), Qt::CaseInsensitive) &&
            entry.at(8) == QLatin1Char('.')) {
            bool ok = false;
            entry.mid(4, 4).toInt(&ok);
            if (ok)
                names.append(entry);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.mid(4).compare(b.mid(4)) < 0;
    });
    return names;
}

} // namespace torvio
