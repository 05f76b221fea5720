/*
 * Looks RTF control words up in fixed tables for the reader: destinations whose groups it skips,
 * words that stand for one character, bytes of symbol fonts, underline kinds and paragraph
 * alignments. Each function scans its table in order and compares the whole word, so a word is
 * matched without its backslash or parameter. A word not in a table gives a null, empty-style or
 * nullopt result, which tells the caller the word means something else.
 */
#include "richtext/RtfWords.h"

#include "text/Windows1252.h"

#include <algorithm>

namespace torvio {

bool isDestinationToSkip(const QByteArray& word)
{
    static const char* const skipped[] = {"stylesheet",   "info",
                                          "pict",         "header",
                                          "footer",       "headerl",
                                          "headerr",      "footerl",
                                          "footerr",      "headerf",
                                          "footerf",      "object",
                                          "listtable",    "listoverridetable",
                                          "rsidtbl",      "xmlnstbl",
                                          "themedata",    "colorschememapping",
                                          "latentstyles", "datastore",
                                          "generator",    "filetbl",
                                          "revtbl",       "fldinst",
                                          "shp",          "nonshppict",
                                          "bkmkstart",    "bkmkend",
                                          "footnote",     "annotation",
                                          "pn",           "nonesttables",
                                          "pgdsctbl"};
    // Exact, case-sensitive byte comparison with no prefix matching, so "header" and "headerl"
    // each need their own entry.
    return std::any_of(std::begin(skipped), std::end(skipped),
                       [&](const char* s) { return word == s; });
}

QChar namedCharacter(const QByteArray& word)
{
    static const struct
    {
        const char* word;
        char16_t ch;
    } named[] = {{"emdash", 0x2014},    {"endash", 0x2013},  {"bullet", 0x2022},
                 {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
                 {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}};
    for (const auto& n : named)
        if (word == n.word)
            return QChar(n.ch);
    // A null QChar tells the caller that the word names no character.
    return {};
}

QString symbolCharacter(quint8 byte)
{
    static const struct
    {
        quint8 byte;
        char16_t ch;
    } symbols[] = {{0xB7, 0x2022}, {0xA7, 0x25AA}, {0xD8, 0x27A2}, {0xFC, 0x2713},
                   {0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x71, 0x274F}, {0x76, 0x2756}};
    // Only bytes listed above get their own character; every other byte is read as Windows-1252
    // instead.
    for (const auto& s : symbols)
        if (s.byte == byte)
            return QString(QChar(s.ch));
    // The byte is wrapped in a one-byte view over a local char for decodeWindows1252.
    const char c = char(byte);
    return decodeWindows1252(QByteArrayView(&c, 1));
}

std::optional<QTextCharFormat::UnderlineStyle> underlineOf(const QByteArray& word)
{
    static const struct
    {
        const char* word;
        QTextCharFormat::UnderlineStyle style;
    } underlines[] = {{"ul", QTextCharFormat::SingleUnderline},
                      {"ulw", QTextCharFormat::SingleUnderline},
                      {"ulth", QTextCharFormat::SingleUnderline},
                      {"uldb", QTextCharFormat::SingleUnderline},
                      {"uld", QTextCharFormat::DotLine},
                      {"ulthd", QTextCharFormat::DotLine},
                      {"uldash", QTextCharFormat::DashUnderline},
                      {"ulthdash", QTextCharFormat::DashUnderline},
                      {"uldashd", QTextCharFormat::DashDotLine},
                      {"ulthdashd", QTextCharFormat::DashDotLine},
                      {"uldashdd", QTextCharFormat::DashDotDotLine},
                      {"ulthdashdd", QTextCharFormat::DashDotDotLine},
                      {"ulwave", QTextCharFormat::WaveUnderline},
                      {"ulhwave", QTextCharFormat::WaveUnderline},
                      {"ululdbwave", QTextCharFormat::WaveUnderline}};
    // Several RTF words map onto one QTextCharFormat style, so the differences between those words
    // are not kept by this lookup.
    for (const auto& u : underlines)
        if (word == u.word)
            return u.style;
    return std::nullopt;
}

std::optional<Qt::Alignment> alignmentOf(const QByteArray& word)
{
    // Only a horizontal flag is returned; "\qc" gives AlignHCenter, the flag the writer tests to
    // write "\qc".
    if (word == "ql")
        return Qt::Alignment(Qt::AlignLeft);
    if (word == "qc")
        return Qt::Alignment(Qt::AlignHCenter);
    if (word == "qr")
        return Qt::Alignment(Qt::AlignRight);
    if (word == "qj")
        return Qt::Alignment(Qt::AlignJustify);
    return std::nullopt;
}

} // namespace torvio
