/*
 * Builds the font and colour tables of an RTF header from the control words and text the reader
 * passes in, one call at a time. In the font table "\fN" closes the pending entry and opens number
 * N, later words set its kind and pitch, text adds to its family, and a ";" or an explicit
 * endEntry() stores it. In the colour table each ";" appends one colour from the red, green and
 * blue words seen since the previous ";".
 */
#include "richtext/RtfTables.h"

#include <algorithm>

namespace torvio {

void RtfFontTable::controlWord(const QByteArray& word, int param)
{
    if (word == "f") {
        endEntry();
        // The previous entry is stored before the number changes; the clamp keeps N within
        // 0..4095.
        m_number = std::clamp(param, 0, 4095);
    } else if (word == "froman") {
        m_entry.kind = QFont::Serif;
    } else if (word == "fswiss") {
        m_entry.kind = QFont::SansSerif;
    } else if (word == "fmodern") {
        m_entry.kind = QFont::TypeWriter;
    } else if (word == "fscript") {
        m_entry.kind = QFont::Cursive;
    } else if (word == "fdecor") {
        m_entry.kind = QFont::Decorative;
    } else if (word == "fprq") {
        m_entry.fixedPitch = param == 1;
    } else if (word == "fcharset") {
        m_entry.symbolCharset = param == 2;
    }
}

void RtfFontTable::text(const QString& text)
{
    for (QChar ch : text) {
        if (ch == QLatin1Char(';'))
            endEntry();
        else if (ch.unicode() >= 0x20)
            m_entry.family += ch;
    }
}

void RtfFontTable::endEntry()
{
    // A family with no "\fN" before it (m_number still -1) is dropped, but the entry is reset all
    // the same.
    if (m_number >= 0) {
        m_entry.family = m_entry.family.trimmed();
        m_fonts.insert(m_number, m_entry);
    }
    m_entry = RtfFont{};
    m_number = -1;
}

const RtfFont* RtfFontTable::font(int number) const
{
    const auto it = m_fonts.constFind(number);
    return it == m_fonts.constEnd() ? nullptr : &*it;
}

void RtfColourTable::controlWord(const QByteArray& word, int param)
{
    const int value = std::clamp(param, 0, 255);
    if (word == "red")
        m_red = value;
    else if (word == "green")
        m_green = value;
    else if (word == "blue")
        m_blue = value;
    else
        return;
    m_seen = true;
}

void RtfColourTable::text(const QString& text)
{
    for (QChar ch : text) {
        if (ch != QLatin1Char(';'))
            continue;
        // A ";" with no colour word before it gives an invalid QColor, the automatic colour.
        m_colours.append(m_seen ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_seen = false;
    }
}

QColor RtfColourTable::colour(int index) const
{
    return index >= 0 && index < m_colours.size() ? m_colours.at(index) : QColor();
}

} // namespace torvio
