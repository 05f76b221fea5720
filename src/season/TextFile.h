#pragma once

#include "season/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace torvio {

// Splits text into lines. CR LF is what the program writes; LF alone and CR
// alone are accepted as line ends too, so a file that passed through another
// system still reads. A line end after the last line adds no empty line.
QStringList splitLines(const QString& text);

// Joins lines with CR LF after each line and encodes them as Windows-1252.
QByteArray encodeLines(const QStringList& lines);

// Writes bytes through QSaveFile: the old file stays whole unless the new
// one was written completely. The error's message is a German sentence
// that names the file.
WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);

// Reads a whole file; an error when it cannot be opened.
ReadResult<QByteArray> readWholeFile(const QString& path);
// Reads a whole regular file the shortest way the system offers; nothing
// when the path is no regular file or anything goes wrong, and no error is
// worded (readWholeFile words it).
std::optional<QByteArray> readRegularFile(const QString& path);

} // namespace torvio
