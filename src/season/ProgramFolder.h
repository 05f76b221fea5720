#pragma once

#include <QString>

namespace torvio {

// The program folder: the current folder when it holds a data folder Daten
// (in any letter case); otherwise the per-user folder, which the first
// start creates and fills with a copy of the shipped data so that the
// program works however it was started. Returns an empty text and sets
// error when neither is possible.
QString resolveProgramFolder(const QString& currentFolder, const QString& perUserFolder,
                             const QString& shippedData, QString* error);

// Where the shipped data folder lies, found from the executable's folder:
// ../share/torvio for an installed program, else a folder data beside the
// executable (in the build folder, a link to the source tree's data).
// Empty when neither holds a data folder Daten.
QString findShippedData(const QString& applicationDir);

// The folder given on the command line as "--folder DIR" or "--folder=DIR"
// (the program's arguments without the program name), as an absolute path;
// empty when the option is missing. A given folder replaces the
// current-folder rule: it is used when it holds Daten and is otherwise
// filled with a copy of the shipped data like the per-user folder.
QString folderOption(const QStringList& arguments);

} // namespace torvio
