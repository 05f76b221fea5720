#pragma once

#include "season/Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace torvio {

class DataFolder;

// Every file the program replaces in the data folder keeps its previous
// version in the folder Sicherung below it, named after the file and the
// time of the change ("Liga2025.26_2026-12-13_18-05-12.345"); a file that
// did not exist before leaves a mark ending in "_neu", so that undoing its
// creation removes it again. The last 20 versions of each file are kept.
// Readers of the data folder never look into Sicherung.

inline constexpr int kBackupsPerFile = 20;
QString backupFolderName();

struct Backup
{
    QString fileName; // the file it belongs to, "Liga2025.26"
    QDateTime time;   // when the change that replaced it was made
    bool created = false; // a mark: the change created the file
    QString path;     // the backup itself
};

// Writes bytes to the file name in folder atomically, after keeping the
// previous version (or the mark of a new file) in Sicherung. When the
// backup cannot be made, nothing is written.
WriteResult writeDataFile(const DataFolder& folder, const QString& name, const QByteArray& bytes);

// The backups of one file (or, with an empty name, of every file), newest
// first.
QList<Backup> backups(const DataFolder& folder, const QString& fileName = {});

// The change an undo takes back: the newest backup of a file the user
// changes (season files, the register, the name table, the notes, the
// Tipprunde). The carry-over files follow from the season files and are not
// offered.
std::optional<Backup> lastChange(const DataFolder& folder);

// Puts the backup's version back in place (or removes a file the change
// created), keeping the version it replaces as a backup in turn, so that an
// undo can be undone.
WriteResult restoreBackup(const DataFolder& folder, const Backup& backup);

// "Liga2025.26, geändert am 13.12.2026 um 18:05:12 Uhr": the change a backup
// takes back, as the undo names it.
QString changeText(const Backup& backup);
// What an undo of the backup has done, in a German sentence.
QString undoneText(const Backup& backup);

} // namespace torvio
