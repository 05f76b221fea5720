/*
 * Keeps a backup of each data file before it is replaced, and lets the last change be undone.
 * writeDataFile first calls keepPreviousVersion, which copies the current file into the backup
 * folder under its name plus a millisecond stamp, or writes an empty mark ending in "_neu" when
 * there is no file, then prunes the oldest copies beyond kBackupsPerFile. Only after that is the
 * new content written. backups() rebuilds the list from file names alone, newest first, and
 * restoreBackup writes a copy back through writeDataFile or deletes a file whose creation it
 * undoes, so each undo leaves a backup of its own.
 */
#include "season/Backups.h"

#include "season/Clock.h"
#include "season/DataFolder.h"
#include "season/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace torvio {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss.zzz");
const QString kCreatedMark = QStringLiteral("_neu");

const QRegularExpression& backupName()
{
    // Group 1 is the file name, group 2 the stamp and group 3 the creation mark. The pattern is
    // anchored at the end, so "A_b_2026-01-02_03-04-05.678_neu" gives the name "A_b".
    static const QRegularExpression re(QStringLiteral(
        "^(.+)_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.\\d{3})(_neu)?$"));
    return re;
}

QString folderPath(const DataFolder& folder)
{
    return QDir(folder.path()).filePath(backupFolderName());
}

std::optional<Backup> parse(const QString& folder, const QString& entry)
{
    const auto m = backupName().match(entry);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern only counts digits, so an impossible stamp such as month 13 fails here and the
    // entry is skipped.
    const QDateTime time = QDateTime::fromString(m.captured(2), kStampFormat);
    if (!time.isValid())
        return std::nullopt;
    return Backup{m.captured(1), time, m.capturedLength(3) > 0, QDir(folder).filePath(entry)};
}

WriteError failed(const QString& name, const QString& why)
{
    return WriteError{name, QStringLiteral("Die vorige Fassung von %1 kann nicht gesichert "
                                           "werden (%2); es wurde nichts geschrieben.")
                                .arg(name, why)};
}

// Keeps the version of name that is in place now (or the mark that there is
// none) in *kept and drops the oldest versions beyond the last
// kBackupsPerFile.
WriteResult keepPreviousVersion(const DataFolder& folder, const QString& name,
                                QString* kept = nullptr)
{
    const QString dir = folderPath(folder);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        return failed(name, QStringLiteral("der Ordner %1 kann nicht angelegt werden")
                                .arg(backupFolderName()));
    const QString current = folder.find(name);
    // Each backup is later than every one before it, so that the order of
    // changes holds even within one millisecond or under a fixed clock.
    QDateTime stamp = clock::now();
    const QList<Backup> all = backups(folder);
    // all is newest first, so its front is the latest backup of any file. With the clock frozen at
    // 12:00:00.000 and a backup already stamped then, the new one gets 12:00:00.001.
    if (!all.isEmpty() && all.front().time >= stamp)
        stamp = all.front().time.addMSecs(1);
    // The name of the file found on disk is used when there is one, and the requested name when
    // there is none.
    const QString fileName = current.isEmpty() ? name : QFileInfo(current).fileName();
    QString backup = QDir(dir).filePath(fileName + QLatin1Char('_') + stamp.toString(kStampFormat));
    if (current.isEmpty()) {
        backup += kCreatedMark;
        if (const WriteResult mark = writeFileAtomically(backup, {}); !mark)
            return failed(name, mark.error().message);
    } else {
        const ReadResult<QByteArray> bytes = readWholeFile(current);
        if (!bytes)
            return failed(name, bytes.error().message);
        if (const WriteResult kept = writeFileAtomically(backup, *bytes); !kept)
            return failed(name, kept.error().message);
    }
    if (kept)
        *kept = backup;
    const QList<Backup> versions = backups(folder, fileName);
    // versions is newest first, so everything from index kBackupsPerFile on is older than the kept
    // ones; a failed removal is ignored.
    for (qsizetype i = kBackupsPerFile; i < versions.size(); ++i)
        QFile::remove(versions[i].path);
    return {};
}

} // namespace

QString backupFolderName()
{
    return QStringLiteral("Sicherung");
}

WriteResult writeDataFile(const DataFolder& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.pathForWriting(name);
    if (path.isEmpty())
        return WriteError{name, QStringLiteral("Ungültiger Dateiname")};
    if (!folder.isValid())
        return WriteError{name, QStringLiteral("Die Datei %1 kann nicht geschrieben werden: der "
                                               "Datenordner %2 fehlt.")
                                    .arg(name, folder.path())};
    QString backup;
    if (const WriteResult kept = keepPreviousVersion(folder, name, &backup); !kept)
        return kept;
    const WriteResult written = writeFileAtomically(path, bytes);
    if (!written) // nothing changed, so there is nothing to undo
        QFile::remove(backup);
    return written;
}

QList<Backup> backups(const DataFolder& folder, const QString& fileName)
{
    const QString dir = folderPath(folder);
    QList<Backup> found;
    // Only the names in the folder are read, never their contents; names that do not parse are
    // skipped.
    const QStringList entries = QDir(dir).entryList(QDir::Files);
    for (const QString& entry : entries) {
        const auto backup = parse(dir, entry);
        // An empty fileName takes every backup; otherwise names are compared case-insensitively.
        if (backup && (fileName.isEmpty() ||
                       backup->fileName.compare(fileName, Qt::CaseInsensitive) == 0))
            found.append(*backup);
    }
    std::sort(found.begin(), found.end(),
              [](const Backup& a, const Backup& b) { return a.time > b.time; });
    return found;
}

std::optional<Backup> lastChange(const DataFolder& folder)
{
    for (const Backup& backup : backups(folder)) {
        // Backups of files whose names start with "Bestteams" are passed over, so the newest
        // backup of any other file is the change offered.
        if (!backup.fileName.startsWith(QLatin1String("Bestteams"), Qt::CaseInsensitive))
            return backup;
    }
    return std::nullopt;
}

WriteResult restoreBackup(const DataFolder& folder, const Backup& backup)
{
    // A mark means the file did not exist before the change, so undoing removes it. Its current
    // content is kept first, so the removal can itself be undone. If the file is already gone,
    // nothing is done.
    if (backup.created) {
        const QString current = folder.find(backup.fileName);
        if (current.isEmpty())
            return {};
        if (const WriteResult kept = keepPreviousVersion(folder, backup.fileName); !kept)
            return kept;
        if (!QFile::remove(current))
            return WriteError{backup.fileName,
                              QStringLiteral("Die Datei %1 kann nicht entfernt werden.")
                                  .arg(backup.fileName)};
        return {};
    }
    const ReadResult<QByteArray> bytes = readWholeFile(backup.path);
    if (!bytes)
        return WriteError{backup.fileName, bytes.error().message};
    // writeDataFile keeps the version being replaced before writing, so a restore can be undone in
    // turn.
    return writeDataFile(folder, backup.fileName, *bytes);
}

QString changeText(const Backup& backup)
{
    return QStringLiteral("%1, %2 am %3 um %4 Uhr")
        .arg(backup.fileName,
             backup.created ? QStringLiteral("angelegt") : QStringLiteral("geändert"),
             backup.time.toString(QStringLiteral("dd.MM.yyyy")),
             backup.time.toString(QStringLiteral("HH:mm:ss")));
}

QString undoneText(const Backup& backup)
{
    return backup.created
               ? QStringLiteral("Zurückgenommen: %1; die Datei ist wieder entfernt.")
                     .arg(changeText(backup))
               : QStringLiteral("Zurückgenommen: %1; der Stand davor ist wiederhergestellt.")
                     .arg(changeText(backup));
}

} // namespace torvio
