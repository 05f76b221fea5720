/*
 * Splits RTF bytes into tokens one at a time: next() keeps calling nextOrBroken() until it yields
 * a token, so a \'xx escape with a malformed hex digit vanishes without a trace. nextOrBroken()
 * passes over raw line ends while counting lines, then sorts the byte at m_pos into a brace, a
 * text byte or a backslash escape, and hands control words to word(). The position and the line
 * counter are the only state; both only move forward across calls. Once the input is used up,
 * every call returns an End token.
 */
#include "text/RtfTokenizer.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace torvio {

namespace {

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Precondition: m_pos stands on a CR or LF, so "\r\n" moves two bytes and still counts as one
// line.
void RtfTokenizer::passLineEnd()
{
    // CR LF, LF and CR alone each end one line
    if (m_rtf.at(m_pos) == '\r' && m_pos + 1 < m_rtf.size() && m_rtf.at(m_pos + 1) == '\n')
        ++m_pos;
    ++m_pos;
    ++m_line;
}

RtfToken RtfTokenizer::next()
{
    // a broken escape carries no character: the loop goes on to the next token
    for (;;) {
        if (std::optional<RtfToken> token = nextOrBroken())
            return *token;
    }
}

std::optional<RtfToken> RtfTokenizer::nextOrBroken()
{
    const qsizetype n = m_rtf.size();
    while (m_pos < n && (m_rtf.at(m_pos) == '\r' || m_rtf.at(m_pos) == '\n'))
        passLineEnd();
    RtfToken token;
    // The line is taken after the skipped line ends, so it names the line on which the token
    // itself starts.
    token.line = m_line;
    if (m_pos >= n)
        return token;
    const char c = m_rtf.at(m_pos);
    if (c == '{' || c == '}') {
        token.kind = c == '{' ? RtfToken::GroupStart : RtfToken::GroupEnd;
        ++m_pos;
        return token;
    }
    if (c != '\\') {
        token.kind = RtfToken::Text;
        token.byte = c;
        ++m_pos;
        return token;
    }
    ++m_pos;
    if (m_pos >= n)
        return token; // a backslash at the very end ends the source
    const char next = m_rtf.at(m_pos);
    if (isLetter(next))
        return word();
    if (next == '\r' || next == '\n') {
        // The paragraph token keeps the line of the backslash, since token.line was set before
        // passLineEnd counts the new line.
        passLineEnd();
        token.kind = RtfToken::Word;
        token.word = QByteArrayLiteral("par");
        return token;
    }
    // From here on the backslash and the character after it are both consumed.
    ++m_pos;
    if (next == '\\' || next == '{' || next == '}') {
        token.kind = RtfToken::Text;
        token.byte = next;
        return token;
    }
    if (next == '\'') {
        // A digit that is missing or not hex reads as -1; for example \'e4 gives 14 * 16 + 4 =
        // 228, the byte 0xE4.
        const int high = m_pos < n ? hexValue(m_rtf.at(m_pos)) : -1;
        const int low = m_pos + 1 < n ? hexValue(m_rtf.at(m_pos + 1)) : -1;
        // The position is capped at the end when the source stops inside the escape, as in a
        // trailing "\'e".
        m_pos = std::min(m_pos + 2, n);
        if (high < 0 || low < 0)
            return std::nullopt;
        token.kind = RtfToken::Text;
        token.byte = char(high * 16 + low);
        return token;
    }
    // Any other character after the backslash, such as ~ or *, is left to the reader as a Symbol.
    token.kind = RtfToken::Symbol;
    token.byte = next;
    return token;
}

RtfToken RtfTokenizer::word()
{
    const qsizetype n = m_rtf.size();
    RtfToken token;
    token.kind = RtfToken::Word;
    token.line = m_line;
    const qsizetype start = m_pos;
    // Letters after the 32nd are not part of the word; they come back from later calls as text
    // bytes.
    while (m_pos < n && isLetter(m_rtf.at(m_pos)) && m_pos - start < 32)
        ++m_pos;
    token.word = m_rtf.mid(start, m_pos - start);
    bool negative = false;
    if (m_pos < n && m_rtf.at(m_pos) == '-') {
        negative = true;
        ++m_pos;
    }
    long long value = 0;
    int digits = 0;
    while (m_pos < n && isDigit(m_rtf.at(m_pos))) {
        // Only the first ten digits add to the value, which keeps it within long long; later
        // digits are consumed but dropped. For example, \fs99999999999 gives a param of 100000
        // after the clamp below.
        if (digits < 10)
            value = value * 10 + (m_rtf.at(m_pos) - '0');
        ++digits;
        ++m_pos;
    }
    token.hasParam = digits > 0;
    if (negative)
        value = -value;
    // one blank ends a control word and belongs to it
    if (m_pos < n && m_rtf.at(m_pos) == ' ')
        ++m_pos;
    token.param = int(std::clamp<long long>(value, -100000, 100000));
    // The skip uses the unclamped value but is capped at the bytes that remain, so m_pos never
    // passes the end.
    if (token.word == "bin" && value > 0)
        m_pos += std::min<long long>(value, n - m_pos); // binary data, not RTF
    return token;
}

} // namespace torvio
