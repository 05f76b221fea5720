/*
 * Writes a QTextDocument as RTF in one pass. The body is built first and fills the font and colour
 * tables as they are needed; then the header with both tables is put before it, because RTF wants
 * the tables first. Each block becomes \pard … \par, and each fragment becomes a group that names
 * its font, size and flags afresh. Font 0 is always the document's default family, which matches
 * \deff0. Colour indices start at 1 because the table opens with an empty entry.
 */
#include "text/RtfWriter.h"

#include "text/Windows1252.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace torvio {

namespace {

QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == 0x2028 || u == 0x2029 || u == '\n') {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            continue;
        } else {
            const QByteArray encoded = encodeWindows1252(QString(ch));
            if (encoded != "?") {
                out += QByteArrayLiteral("\\'") +
                       QByteArray::number(quint8(encoded.at(0)), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }
    return out;
}

// Looks the value up or appends it, so indices stay stable and follow the order of first
// appearance.
int indexOf(QStringList& table, const QString& value)
{
    qsizetype i = table.indexOf(value);
    if (i < 0) {
        table.append(value);
        i = table.size() - 1;
    }
    return int(i);
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document)
{
    QStringList fonts;
    QList<QColor> colours;
    auto colourIndex = [&colours](const QColor& c) {
        for (int i = 0; i < colours.size(); ++i)
            if (colours[i] == c)
                return i + 1;
        colours.append(c);
        return int(colours.size());
    };
    const QFont base = document.defaultFont();
    // Registered first so that the default family gets index 0.
    indexOf(fonts, base.family().trimmed().remove(QLatin1Char(';')));

    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += "\\pard";
        // Pixels times 15 give twips, so a 20-pixel margin is written as \li300.
        const int indentTwips = int(std::lround(block.blockFormat().leftMargin() * 15.0));
        if (indentTwips > 0)
            body += "\\li" + QByteArray::number(indentTwips);
        // The blank ends the last control word, so text that starts with a letter or digit is not
        // read into it.
        body += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat fmt = fragment.charFormat();
            const QFont font = fmt.font();
            // pointSizeF() is not positive when the size is set in pixels or unset; the default
            // size stands in then.
            const double points = font.pointSizeF() > 0 ? font.pointSizeF() : base.pointSizeF();
            // Semicolons are removed because a semicolon ends a font table entry.
            body += "{\\f" + QByteArray::number(indexOf(fonts, font.family().trimmed().remove(QLatin1Char(';'))));
            // \fs counts half points, so 10.5 pt becomes 21; the floor of 2 keeps the size at one
            // point or more.
            body += "\\fs" + QByteArray::number(std::max(2L, std::lround(points * 2)));
            if (font.bold())
                body += "\\b";
            if (font.italic())
                body += "\\i";
            if (font.underline())
                body += "\\ul";
            if (font.strikeOut())
                body += "\\strike";
            // Only an explicitly set colour is written; without one the reader keeps its default
            // colour.
            if (fmt.hasProperty(QTextFormat::ForegroundBrush))
                body += "\\cf" + QByteArray::number(colourIndex(fmt.foreground().color()));
            body += ' ';
            body += escaped(fragment.text());
            body += '}';
        }
        // The tokenizer passes over the CR LF, so it only keeps the source readable.
        body += "\\par\r\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil " + escaped(fonts[i]) + ";}";
    out += "}\r\n{\\colortbl;";
    for (const QColor& c : colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
               "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\r\n";
    out += body;
    out += '}';
    return out;
}

} // namespace torvio
