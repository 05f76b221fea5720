#include "season/ProgramFolder.h"

#include "season/DataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace torvio {

namespace {

bool hasDataFolder(const QString& folder)
{
    return DataFolder::inProgramFolder(folder).isValid();
}

bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFileInfo::exists(target) && !QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

// The help file is part of the program, not of the user's data: a per-user
// folder filled by an older version gets the shipped one when it lacks it or
// when the shipped one is newer. A copy the user changed later stays.
void refreshHelpFile(const QString& shippedData, const QString& programFolder)
{
    const QString name = QStringLiteral("Torvio.rtf");
    const QFileInfo shipped(QDir(shippedData).filePath(name));
    if (!shipped.isFile())
        return;
    const QFileInfo present(QDir(programFolder).filePath(name));
    if (present.exists() && present.lastModified() >= shipped.lastModified())
        return;
    const QString temporary = present.filePath() + QStringLiteral(".neu");
    QFile::remove(temporary);
    if (!QFile::copy(shipped.filePath(), temporary))
        return;
    QFile::remove(present.filePath());
    if (!QFile::rename(temporary, present.filePath()))
        QFile::remove(temporary);
}

} // namespace

QString resolveProgramFolder(const QString& currentFolder, const QString& perUserFolder,
                             const QString& shippedData, QString* error)
{
    if (hasDataFolder(currentFolder))
        return currentFolder;
    if (hasDataFolder(perUserFolder)) {
        if (!shippedData.isEmpty())
            refreshHelpFile(shippedData, perUserFolder);
        return perUserFolder;
    }
    if (shippedData.isEmpty() || !QFileInfo(shippedData).isDir()) {
        if (error)
            *error = QStringLiteral("Der Datenordner „Daten“ wurde nicht gefunden.");
        return {};
    }
    if (!copyTree(shippedData, perUserFolder)) {
        if (error)
            *error = QStringLiteral("Der Datenordner kann nicht nach %1 kopiert werden.")
                         .arg(QDir::toNativeSeparators(perUserFolder));
        return {};
    }
    return perUserFolder;
}

QString findShippedData(const QString& applicationDir)
{
    // Installed: bin/torvio beside share/torvio. In the build folder the
    // build links data beside each executable to the source tree's data, so
    // nothing of the machine it was built on is compiled in.
    const QStringList candidates = {
        QDir(applicationDir).filePath(QStringLiteral("../share/torvio")),
        QDir(applicationDir).filePath(QStringLiteral("data")),
    };
    for (const QString& candidate : candidates) {
        if (hasDataFolder(candidate))
            return QDir(candidate).absolutePath();
    }
    return {};
}

QString folderOption(const QStringList& arguments)
{
    const QString name = QStringLiteral("--folder");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == name && i + 1 < arguments.size())
            value = arguments[i + 1];
        else if (arguments[i].startsWith(name + QLatin1Char('=')))
            value = arguments[i].mid(name.size() + 1);
        if (!value.isEmpty())
            return QDir::cleanPath(QDir(value).absolutePath());
    }
    return {};
}

} // namespace torvio
