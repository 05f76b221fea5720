#pragma once

#include "season/Season.h"

#include <QByteArrayView>
#include <QString>

#include <bit>
#include <cstring>

namespace torvio {

// A digit 0 … 9 of a season file's bytes.
inline bool isAsciiDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}
// "2:1": a result of one-digit scores, the text of nearly every game.
inline bool isShortResult(QByteArrayView text)
{
    return text.size() == 3 && isAsciiDigit(text[0]) && text[1] == ':' && isAsciiDigit(text[2]);
}

// The lines of a season file as views into its Windows-1252 bytes: one byte
// is one character, so lines, numbers, commas and quotes are found in the
// bytes, and only what a season keeps is decoded. Line ends are CR LF, LF
// alone or CR alone; a line end after the last line adds no empty line.
// Taking a line and reading a number are inline: a season file is some 700
// short lines, and their cost is most of the reading.
class SeasonLines
{
public:
    explicit SeasonLines(QByteArrayView text) : m_pos(text.data()), m_end(m_pos + text.size()) {}

    int lineNumber() const { return m_taken; } // 1-based number of the last line taken
    bool take(QByteArrayView* line)
    {
        if (m_pos == m_end)
            return false;
        const char* end = m_pos;
        for (;;) {
            if (m_end - end >= 8) {
                // Eight bytes at a time to the first one below 14, the
                // control characters that include CR and LF.
                quint64 word;
                std::memcpy(&word, end, 8);
                const quint64 below = (word - kOnes * 14) & ~word & kOnes * 0x80;
                if (below == 0) {
                    end += 8;
                    continue;
                }
                end += (std::endian::native == std::endian::little ? std::countr_zero(below)
                                                                   : std::countl_zero(below)) /
                       8;
            } else if (end == m_end) {
                break;
            }
            if (*end == '\r' || *end == '\n')
                break;
            ++end;
        }
        *line = QByteArrayView(m_pos, end - m_pos);
        if (end != m_end) {
            if (*end == '\r' && end + 1 != m_end && end[1] == '\n')
                ++end;
            ++end;
        }
        m_pos = end;
        ++m_taken;
        return true;
    }

    // The shapes nearly every pairing and result line has, taken whole
    // without looking for the line's end: what take() and the general
    // reading make of such a line, these give too. Each takes nothing and
    // returns false for any other line.

    // " 7" or " 12", then CR LF: a number of one or two digits after a blank.
    bool takeBlankAndNumber(int* value)
    {
        const char* const p = m_pos;
        if (m_end - p < 4 || p[0] != ' ' || !isAsciiDigit(p[1]))
            return false;
        if (p[2] == '\r' && p[3] == '\n') {
            *value = p[1] - '0';
            return skip(4);
        }
        if (m_end - p >= 5 && isAsciiDigit(p[2]) && p[3] == '\r' && p[4] == '\n') {
            *value = (p[1] - '0') * 10 + (p[2] - '0');
            return skip(5);
        }
        return false;
    }
    // "2:1", then CR LF: a result of one-digit scores.
    bool takeShortResult(int* home, int* away)
    {
        const char* const p = m_pos;
        if (m_end - p < 5 || !isShortResult(QByteArrayView(p, 3)) || p[3] != '\r' || p[4] != '\n')
            return false;
        *home = p[0] - '0';
        *away = p[2] - '0';
        return skip(5);
    }
    // An empty line ending in CR LF.
    bool takeEmpty()
    {
        if (m_end - m_pos < 2 || m_pos[0] != '\r' || m_pos[1] != '\n')
            return false;
        return skip(2);
    }

private:
    bool skip(int bytes)
    {
        m_pos += bytes;
        ++m_taken;
        return true;
    }

    static constexpr quint64 kOnes = 0x0101010101010101ULL;

    const char* m_pos;
    const char* m_end;
    int m_taken = 0;
};

// What parseNumber leaves to the general conversion.
bool parseOtherNumber(QByteArrayView line, int* value);

// A whole line as a number, white space around it allowed.
inline bool parseNumber(QByteArrayView line, int* value)
{
    // Nearly every number line is a few digits with blanks around them: read
    // those here, and leave everything else (signs, other white space, too
    // many digits) to the general conversion, which decides as before.
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p != end && *p == ' ')
        ++p;
    const char* const digits = p;
    const char* const nineDigits = end - p > 9 ? p + 9 : end;
    int number = 0;
    while (p != nineDigits && isAsciiDigit(*p))
        number = number * 10 + (*p++ - '0');
    const char* const afterDigits = p;
    while (p != end && *p == ' ')
        ++p;
    if (p != end || afterDigits == digits)
        return parseOtherNumber(line, value);
    *value = number;
    return true;
}

// A date, the favourite or a result: the text up to the first comma, leading
// blanks dropped (all of them, so that a season written back reads as the
// same season).
inline QByteArrayView plainText(QByteArrayView line)
{
    const char* const chars = line.data();
    qsizetype comma = 0;
    while (comma < line.size() && chars[comma] != ',')
        ++comma;
    qsizetype blanks = 0;
    while (blanks < comma && chars[blanks] == ' ')
        ++blanks;
    return line.sliced(blanks, comma - blanks);
}

// A club line: "SHORT","Long name",deduction,"MARKER", names taken exactly as
// they stand. On failure, expected says what was expected where.
bool parseTeamLine(QByteArrayView line, Team* team, QString* expected);

} // namespace torvio
