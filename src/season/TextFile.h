#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace torvio {

// Splits text into lines. CR LF is what the program writes; LF alone and CR
// alone are accepted as line ends too, so a file that passed through another
// system still reads. A line end after the last line adds no empty line.
QStringList splitLines(const QString& text);

// Joins lines with CR LF after each line and encodes them as Windows-1252.
QByteArray encodeLines(const QStringList& lines);

// Writes bytes through QSaveFile: the old file stays whole unless the new
// one was written completely. On failure returns false and sets error to a
// German text naming the file.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Reads a whole file; false with a German error text when it cannot be opened.
bool readWholeFile(const QString& path, QByteArray* bytes, QString* error);

} // namespace torvio
