#include "text/Windows1252.h"

#include <QStringDecoder>

#include <array>
#include <utility>

namespace torvio {

namespace {

// 0x80 … 0x9F; the undefined positions keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool fits(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return true;
    for (char16_t c : kHigh)
        if (c == u && !(u >= 0x80 && u < 0xA0))
            return true;
    return false;
}

// Letters that carry their stroke or dot as part of the letter, so that
// Unicode offers no decomposition into a base letter and a mark: Đ đ Ħ ħ ı
// Ŀ ŀ Ł ł Ŧ ŧ ƀ Ɨ Ƶ ƶ.
constexpr std::array<std::pair<char32_t, char32_t>, 15> kStrokeBase = {{{0x0110, U'D'},
                                                                        {0x0111, U'd'},
                                                                        {0x0126, U'H'},
                                                                        {0x0127, U'h'},
                                                                        {0x0131, U'i'},
                                                                        {0x013F, U'L'},
                                                                        {0x0140, U'l'},
                                                                        {0x0141, U'L'},
                                                                        {0x0142, U'l'},
                                                                        {0x0166, U'T'},
                                                                        {0x0167, U't'},
                                                                        {0x0180, U'b'},
                                                                        {0x0197, U'I'},
                                                                        {0x01B5, U'Z'},
                                                                        {0x01B6, U'z'}}};

char32_t strokeBase(char32_t u)
{
    for (const auto& [letter, base] : kStrokeBase)
        if (letter == u)
            return base;
    return 0;
}

} // namespace

QStringList charactersOutsideWindows1252(QStringView text)
{
    QStringList found;
    for (char32_t u : text.toUcs4()) {
        if (fits(u))
            continue;
        const QString ch = QString::fromUcs4(&u, 1);
        if (!found.contains(ch))
            found << ch;
    }
    return found;
}

QString nearestWindows1252(QStringView text)
{
    QString out;
    for (char32_t u : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&u, 1);
        if (fits(u)) {
            out += ch;
        } else if (const char32_t base = strokeBase(u)) {
            out += QChar(base);
        } else {
            // The decomposition's base letter, if the code page holds it and
            // the rest are marks.
            const QString parts = ch.normalized(QString::NormalizationForm_D);
            bool marksOnly = !parts.isEmpty() && fits(parts.at(0).unicode());
            for (qsizetype i = 1; i < parts.size(); ++i)
                marksOnly = marksOnly && parts.at(i).category() == QChar::Mark_NonSpacing;
            out += marksOnly ? parts.left(1) : ch;
        }
    }
    return out;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char encoded = '?';
        for (int i = 0; i < int(kHigh.size()); ++i) {
            if (kHigh[i] == u) {
                encoded = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.append(encoded);
    }
    return out;
}

bool readsAsUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    bool nonAscii = false;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    }
    if (!nonAscii)
        return false;
    // Stateless: a sequence cut off at the end is an error too; else a file
    // ending in the first byte of a character would count as UTF-8, and
    // anything appended to it would turn the whole file to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes); // decoding happens on conversion
    Q_UNUSED(decoded);
    return !utf8.hasError();
}

QString decodeWindows1252OrUtf8(QByteArrayView bytes)
{
    if (!readsAsUtf8(bytes))
        return decodeWindows1252(bytes);
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // a character cut off at the end (possible after a byte order mark)
    // becomes '?' like any other broken one, rather than vanishing
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bom ? bytes.sliced(3) : bytes);
    return decodeWindows1252(encodeWindows1252(text));
}

} // namespace torvio
