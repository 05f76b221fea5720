#pragma once

#include "text/ReadError.h"

#include <QByteArray>
#include <QString>

namespace torvio {

// Where the first byte stands that is no part of a well-formed UTF-8
// sequence (an overlong form, a surrogate, beyond U+10FFFF, cut short);
// -1 when there is none.
qsizetype firstBadUtf8Byte(const QByteArray& bytes);

// The error of a file that is not UTF-8, named by the line and the column
// (in characters) of its bad byte.
ReadError notUtf8Error(const QString& file, const QByteArray& bytes, qsizetype bad);

} // namespace torvio
