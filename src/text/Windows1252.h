#pragma once

#include <QByteArray>
#include <QString>

namespace torvio {

// Windows-1252, the code page of every season file, the register, the
// carry-over file and the plain-text exports. Our own table rather than
// QStringDecoder: Qt only offers this code page when it is built with ICU,
// and the five bytes that code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) must decode to the C1 control of the same value, because the
// name repair of the season file relies on 0x81 arriving as U+0081.
QString decodeWindows1252(QByteArrayView bytes);

// Characters outside the code page become '?'.
QByteArray encodeWindows1252(QStringView text);

} // namespace torvio
