#pragma once

#include <QString>

namespace torvio {

// The project's address: the German description of the program that comes
// with it, README.de.md, as a file:// address. Looked for where an installed
// program keeps its documentation (share/doc/torvio beside the program's bin
// folder), then in the program folder and beside it, then beside the data
// link of a build folder (which leads into the source tree). Empty when none
// of them holds it.
QString projectAddress(const QString& programFolder, const QString& applicationDir);

// What the help file writes in place of the address, which only the running
// program knows.
inline const QString kProjectAddressPlaceholder = QStringLiteral("[PROJEKTADRESSE]");

} // namespace torvio
