/*
 * Restores the newest listed backup of one file in the data folder. It first checks that the
 * folder exists and that the name is a plain file name (CallWrong otherwise), then lists the
 * file's backups. The first one is restored and a text telling what was undone is printed. No
 * backup, or a failed restore, gives DataWrong.
 */
#include "cli/Command.h"
#include "cli/Commands.h"

#include "season/Backups.h"
#include "season/DataFolder.h"

namespace torvio::cli {

int undoCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const DataFolder folder(parser.value("data"));
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return CallWrong;
    }
    const QString name = parser.positional().first();
    if (!DataFolder::isPlainFileName(name)) {
        err << "„" << name << "“ ist kein Dateiname im Datenordner\n";
        return CallWrong;
    }
    const QList<Backup> versions = backups(folder, name);
    if (versions.isEmpty()) {
        err << name << ": keine vorige Fassung in " << backupFolderName() << '\n';
        return DataWrong;
    }
    // The first entry that backups lists is the one restored.
    const Backup& last = versions.front();
    if (const WriteResult restored = restoreBackup(folder, last); !restored) {
        err << restored.error().toString() << '\n';
        return DataWrong;
    }
    out << undoneText(last) << '\n';
    return Ok;
}

} // namespace torvio::cli
