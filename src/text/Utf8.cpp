/*
 * firstBadUtf8Byte walks the bytes once, decoding each sequence from its lead byte and checking
 * its continuation bytes, its range and surrogates. notUtf8Error takes the offset it reports and
 * turns it into a line and a character column for a German message. bad must be a valid index,
 * because bytes[bad] is read.
 */
#include "text/Utf8.h"

#include <QList>

namespace torvio {

qsizetype firstBadUtf8Byte(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const auto lead = uchar(bytes[i]);
        int length = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Stray continuation bytes (0x80 … 0xBF) and bytes from 0xF8 up fall to the else branch.
        // 0xC0 and 0xC1 pass here, but the overlong check below rejects them.
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            least = 0x10000;
        } else {
            return i;
        }
        if (i + length > n)
            return i;
        // 0x7F >> length keeps the lead's payload bits: C3 A4 gives (0x03 << 6) | 0x24 = 0xE4,
        // which is ä.
        char32_t code = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = uchar(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, which is below 0x80 and so overlong; ED A0 80 decodes to the
        // surrogate 0xD800.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

ReadError notUtf8Error(const QString& file, const QByteArray& bytes, qsizetype bad)
{
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < bad; ++i) {
        const char c = bytes[i];
        // A CR LF pair counts once, at its LF.
        const bool crlf = c == '\r' && i + 1 < bad && bytes[i + 1] == '\n';
        if ((c == '\n' || c == '\r') && !crlf) {
            ++line;
            lineStart = i + 1;
        }
    }
    // The column counts code points in the line before the bad byte; for example, "äx" before it
    // gives column 3.
    const qsizetype column =
        QString::fromUtf8(bytes.mid(lineStart, bad - lineStart)).toUcs4().size() + 1;
    return ReadError{file, line,
                     QStringLiteral("keine UTF-8-Textdatei: Spalte %1 hält das Byte 0x%2, das in "
                                    "UTF-8 kein Zeichen ist")
                         .arg(column)
                         .arg(QString::number(uchar(bytes[bad]), 16).toUpper())};
}

} // namespace torvio
