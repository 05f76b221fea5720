#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace torvio {

// Windows-1252, the code page of every season file, the register, the
// carry-over file and the plain-text exports. Our own table rather than
// QStringDecoder: Qt only offers this code page when it is built with ICU,
// and the five bytes that code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) must decode to the C1 control of the same value, because the
// name repair of the season file relies on 0x81 arriving as U+0081.
QString decodeWindows1252(QByteArrayView bytes);

// The program's files are Windows-1252, but a file that went through another
// system may come back as UTF-8 (with or without a byte order mark). Such a
// file is read as UTF-8, with every character that Windows-1252 cannot hold
// replaced by '?', so that the text is what a Windows-1252 file could hold.
// Anything that is not valid UTF-8 with at least one non-ASCII character is
// Windows-1252.
QString decodeWindows1252OrUtf8(QByteArrayView bytes);
// Whether decodeWindows1252OrUtf8 takes these bytes as UTF-8.
bool readsAsUtf8(QByteArrayView bytes);
// The Windows-1252 bytes of a file that reads as UTF-8 (what
// decodeWindows1252OrUtf8 decodes it to, encoded again); nothing for a file
// that is Windows-1252 already. A reader that works on the bytes themselves
// takes these in their place.
std::optional<QByteArray> utf8AsWindows1252(QByteArrayView bytes);

// Characters outside the code page become '?'.
QByteArray encodeWindows1252(QStringView text);

// The characters of text that the code page cannot hold, each once, in the
// order of their first appearance (a character beyond U+FFFF as one).
QStringList charactersOutsideWindows1252(QStringView text);
// The nearest spelling that the code page holds: a letter whose accent it
// lacks loses the accent ("Łódź" gives "Lódz"); a character without such a
// base letter stays as it is.
QString nearestWindows1252(QStringView text);

} // namespace torvio
