#pragma once

#include <QByteArray>

#include <optional>

namespace torvio {

// One piece of RTF source: a brace, a control word with its parameter, a
// control symbol or one byte of text. Escaped characters (\\, \{, \}, \'xx)
// come as text bytes.
struct RtfToken
{
    enum Kind
    {
        End,
        GroupStart,
        GroupEnd,
        Word,
        Symbol,
        Text
    };
    Kind kind = End;
    QByteArray word; // Word: its letters
    bool hasParam = false;
    int param = 0; // Word: its number, held to -100000 … 100000
    char byte = 0; // Text: the byte; Symbol: the character after the backslash
    int line = 1;  // the source line the token starts on, from 1
};

// Splits RTF source into tokens. Line ends in the source carry nothing and
// are passed over; a backslash before a line end is a paragraph mark; the
// binary data of \binN is passed over whole.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(const QByteArray& rtf) : m_rtf(rtf) {}
    RtfToken next();

private:
    std::optional<RtfToken> nextOrBroken();
    RtfToken word();
    void passLineEnd();

    const QByteArray& m_rtf;
    qsizetype m_pos = 0;
    int m_line = 1;
};

} // namespace torvio
