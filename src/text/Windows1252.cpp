#include "text/Windows1252.h"

#include <QStringDecoder>

#include <array>
#include <cstring>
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

// Whether any byte is in 0x80 … 0x9F, eight bytes at a time: a byte whose
// top three bits are 100 becomes zero after masking and flipping, and the
// usual test finds a zero byte in a word.
bool holdsC1Byte(QByteArrayView bytes)
{
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    constexpr quint64 kTop3 = 0xE0E0E0E0E0E0E0E0ULL;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + i, 8);
        const quint64 x = (word & kTop3) ^ kHighBits;
        if ((x - kOnes) & ~x & kHighBits)
            return true;
    }
    for (; i < n; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xE0) == 0x80)
            return true;
    }
    return false;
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
    if (bytes.isEmpty())
        return QString(0, Qt::Uninitialized);
    // Latin-1 but for 0x80 … 0x9F: Qt's fast conversion, then those bytes
    // mended, which most texts do not hold at all.
    QString out = QString::fromLatin1(bytes);
    if (holdsC1Byte(bytes)) {
        QChar* dst = out.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if ((b & 0xE0) == 0x80)
                dst[i] = QChar(kHigh[b - 0x80]);
        }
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
    const qsizetype n = bytes.size();
    qsizetype first = 0;
    while (first < n && static_cast<unsigned char>(bytes[first]) < 0x80)
        ++first;
    if (first == n)
        return false;
    // Most files are Windows-1252 and give themselves away at their first
    // non-ASCII byte: ü (0xFC) cannot begin a UTF-8 character, ä (0xE4) or ß
    // (0xDF) is followed by a letter instead of a continuation byte. Only
    // a file that passes this goes through the full decoder.
    const auto lead = static_cast<unsigned char>(bytes[first]);
    const int continuations = lead < 0xC2   ? -1
                              : lead < 0xE0 ? 1
                              : lead < 0xF0 ? 2
                              : lead < 0xF5 ? 3
                                            : -1;
    if (continuations < 0)
        return false;
    for (int k = 1; k <= continuations; ++k) {
        if (first + k >= n || (static_cast<unsigned char>(bytes[first + k]) & 0xC0) != 0x80)
            return false;
    }
    // Stateless: a sequence cut off at the end is an error too; else a file
    // ending in the first byte of a character would count as UTF-8, and
    // anything appended to it would turn the whole file to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes); // decoding happens on conversion
    Q_UNUSED(decoded);
    return !utf8.hasError();
}

std::optional<QByteArray> utf8AsWindows1252(QByteArrayView bytes)
{
    if (!readsAsUtf8(bytes))
        return std::nullopt;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // a character cut off at the end (possible after a byte order mark)
    // becomes '?' like any other broken one, rather than vanishing
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bom ? bytes.sliced(3) : bytes);
    return encodeWindows1252(text);
}

QString decodeWindows1252OrUtf8(QByteArrayView bytes)
{
    if (const std::optional<QByteArray> recoded = utf8AsWindows1252(bytes))
        return decodeWindows1252(*recoded);
    return decodeWindows1252(bytes);
}

} // namespace torvio
