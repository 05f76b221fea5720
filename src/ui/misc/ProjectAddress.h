#pragma once

#include <QString>

class QUrl;

namespace torvio {

// The project's address: the description of the program that comes with it,
// README.md, as a file:// address. Looked for where an installed program
// keeps its documentation (share/doc/torvio beside the program's bin
// folder), then in the program folder and beside it, then in the source tree
// the program was built from. Empty when none of them holds it.
QString projectAddress(const QString& programFolder, const QString& applicationDir);

// What the help file writes in place of the address, which only the running
// program knows.
inline const QString kProjectAddressPlaceholder = QStringLiteral("[PROJEKTADRESSE]");

} // namespace torvio
