#pragma once

#include "season/Outcome.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace torvio {

// The fixture list as the user saves it, from the text as shown (and perhaps
// resized): RTF of the document plus CR LF, or the plain text in
// Windows-1252 with CR LF after every line and one more CR LF. The RTF names
// the fonts the document declares (the window's is Courier New, fixed
// pitch), whatever this machine shows in their place.
QByteArray fixtureListRtf(const QTextDocument& document);
QByteArray fixtureListPlainText(const QTextDocument& document);

// Writes the export to path: RTF when the path holds ".rtf", plain text when
// it holds ".txt" (both, one after the other, when it holds both).
WriteResult exportFixtureList(const QString& path, const QTextDocument& document);

} // namespace torvio
