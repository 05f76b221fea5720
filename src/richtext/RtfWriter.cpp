/*
 * Turns a QTextDocument into an RTF byte string in one pass. The body is written first, block by
 * block, while FontTable and ColourTable collect every font and colour the runs use and hand back
 * their indexes. Only then are the header, both tables and the page settings put in front of it,
 * so every index in the body points into the finished tables. Each paragraph opens with \pard and
 * its indents, tab stops and alignment. Neighbouring fragments whose formatting gives the same
 * opening share one group, and each character of hidden text gets a group of its own.
 */
#include "richtext/RtfWriter.h"

#include "text/Twips.h"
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
            // encodeWindows1252 gives "?" for a character it cannot map; a real "?" never gets
            // here, since it is ASCII.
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

bool isAlias(const QString& family)
{
    static const QStringList aliases = {
        QStringLiteral("Sans Serif"), QStringLiteral("sans-serif"), QStringLiteral("Sans"),
        QStringLiteral("SansSerif"),  QStringLiteral("Serif"),      QStringLiteral("monospace"),
        QStringLiteral("Mono"),       QStringLiteral("fixed"),      QStringLiteral("system-ui"),
        QStringLiteral("cursive"),    QStringLiteral("fantasy")};
    // An empty family counts as an alias, so a font with no family also gets a core family in the
    // table.
    return family.isEmpty() || aliases.contains(family, Qt::CaseInsensitive);
}

// One entry of the font table: the family a word processor can find, its
// kind and its pitch, all as the document declares them; what the fonts of
// this machine are like plays no part.
struct FontEntry
{
    QString family;
    QByteArray kind; // froman, fswiss, fmodern, fscript, fdecor
    bool fixedPitch = false;
};

FontEntry fontEntry(const QFont& font)
{
    FontEntry entry;
    // The flag alone or either monospace hint alone is enough to count as fixed pitch.
    entry.fixedPitch = font.fixedPitch() || font.styleHint() == QFont::TypeWriter ||
                       font.styleHint() == QFont::Monospace;
    // A ";" ends an entry in the written table, so the family must not contain one.
    entry.family = font.family().trimmed().remove(QLatin1Char(';'));
    if (isAlias(entry.family)) {
        // An alias names no font a word processor knows. The core fonts of
        // every system do, or their metric twins, so that columns of blanks
        // in a fixed-pitch font stay in line.
        const bool serif = entry.family.compare(QLatin1String("Serif"), Qt::CaseInsensitive) == 0 ||
                           font.styleHint() == QFont::Serif;
        // Example: "monospace" with fixed pitch becomes Courier New, "Serif" or a serif hint
        // becomes Times New Roman, and "Sans" becomes Arial.
        entry.family = entry.fixedPitch ? QStringLiteral("Courier New")
                       : serif          ? QStringLiteral("Times New Roman")
                                        : QStringLiteral("Arial");
    }
    switch (font.styleHint()) {
    case QFont::Serif:
        entry.kind = "froman";
        break;
    case QFont::SansSerif:
        entry.kind = "fswiss";
        break;
    case QFont::TypeWriter:
    case QFont::Monospace:
        entry.kind = "fmodern";
        break;
    case QFont::Cursive:
        entry.kind = "fscript";
        break;
    case QFont::Decorative:
        entry.kind = "fdecor";
        break;
    default:
        // With no hint, the kind is guessed from pitch and family: a family containing "Serif" but
        // not "Sans", or a classic serif name, gives froman; anything else gives fswiss.
        if (entry.fixedPitch)
            entry.kind = "fmodern";
        else if (entry.family.contains(QLatin1String("Serif")) &&
                 !entry.family.contains(QLatin1String("Sans")))
            entry.kind = "froman";
        else if (entry.family.contains(QLatin1String("Times")) ||
                 entry.family.contains(QLatin1String("Roman")) ||
                 entry.family.contains(QLatin1String("Georgia")) ||
                 entry.family.contains(QLatin1String("Garamond")))
            entry.kind = "froman";
        else
            entry.kind = "fswiss";
    }
    return entry;
}

class FontTable
{
public:
    // Entries are matched by family alone after fontEntry has replaced aliases, so the first font
    // of a family fixes the kind and pitch of its entry. The returned position is the N of \fN.
    int indexOf(const QFont& font)
    {
        const FontEntry entry = fontEntry(font);
        for (int i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].family == entry.family)
                return i;
        m_entries.append(entry);
        return int(m_entries.size() - 1);
    }

    QByteArray rtf() const
    {
        QByteArray out = "{\\fonttbl";
        for (int i = 0; i < m_entries.size(); ++i) {
            const FontEntry& e = m_entries[i];
            // \fprq1 means fixed pitch and \fprq2 variable; every entry declares \fcharset0, the
            // ANSI set that the body's \'xx bytes are read in.
            out += "{\\f" + QByteArray::number(i) + '\\' + e.kind + "\\fprq" +
                   (e.fixedPitch ? "1" : "2") + "\\fcharset0 " + escaped(e.family) + ";}";
        }
        return out + '}';
    }

private:
    QList<FontEntry> m_entries;
};

class ColourTable
{
public:
    // Indexes start at 1 because entry 0 of the written table is the empty automatic colour, so
    // the first colour added is \cf1. Colours are matched by QColor equality.
    int indexOf(const QColor& colour)
    {
        for (int i = 0; i < m_colours.size(); ++i)
            if (m_colours[i] == colour)
                return i + 1;
        m_colours.append(colour);
        return int(m_colours.size());
    }

    QByteArray rtf() const
    {
        // The ";" right after \colortbl writes the empty entry 0 that the indexes of indexOf skip.
        QByteArray out = "{\\colortbl;";
        for (const QColor& c : m_colours)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" +
                   QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) + ';';
        return out + '}';
    }

private:
    QList<QColor> m_colours;
};

QByteArray paragraphStart(const QTextBlockFormat& format)
{
    QByteArray out = "\\pard";
    // Pixels become twips, rounded; a value that rounds to zero is left out, so a plain paragraph
    // is just "\pard ".
    const long left = std::lround(format.leftMargin() * kTwipsPerPixel);
    // first is kept because the tab stops below are shifted by left + first: a left margin of 720
    // twips, a first-line indent of -360 and a tab at 360 give \tx720.
    const long first = std::lround(format.textIndent() * kTwipsPerPixel);
    if (left != 0)
        out += "\\li" + QByteArray::number(left);
    if (const long right = std::lround(format.rightMargin() * kTwipsPerPixel); right != 0)
        out += "\\ri" + QByteArray::number(right);
    if (first != 0)
        out += "\\fi" + QByteArray::number(first);
    // a document measures tab stops from the start of the first line, RTF from the margin
    for (const QTextOption::Tab& tab : format.tabPositions())
        out +=
            "\\tx" + QByteArray::number(std::lround(tab.position * kTwipsPerPixel) + left + first);
    // Alignment is written only when the block sets it; AlignLeft, and any value with none of the
    // three flags tested here, gives \ql.
    if (format.hasProperty(QTextFormat::BlockAlignment)) {
        const Qt::Alignment a = format.alignment();
        out += a & Qt::AlignHCenter   ? "\\qc"
               : a & Qt::AlignRight   ? "\\qr"
               : a & Qt::AlignJustify ? "\\qj"
                                      : "\\ql";
    }
    return out + ' ';
}

QByteArray underline(const QTextCharFormat& format)
{
    switch (format.underlineStyle()) {
    case QTextCharFormat::SingleUnderline:
        // QTextCharFormat has no double underline, so a double line is a single underline plus the
        // kDoubleUnderlineProperty flag.
        return format.boolProperty(kDoubleUnderlineProperty) ? "\\uldb" : "\\ul";
    case QTextCharFormat::DashUnderline:
        return "\\uldash";
    case QTextCharFormat::DotLine:
        return "\\uld";
    case QTextCharFormat::DashDotLine:
        return "\\uldashd";
    case QTextCharFormat::DashDotDotLine:
        return "\\uldashdd";
    case QTextCharFormat::WaveUnderline:
        return "\\ulwave";
    default:
        return format.fontUnderline() ? "\\ul" : "";
    }
}

// The opening of a group of text in the format: "{\\f0\\fs24\\b ".
QByteArray runStart(const QTextCharFormat& fmt, const QFont& base, FontTable& fonts,
                    ColourTable& colours)
{
    // what the fragment leaves open, it has of the document's font
    QFont font = fmt.font().resolve(base);
    // a family of its own does not take the kind and pitch of the document's
    if (fmt.hasProperty(QTextFormat::FontFamilies) || fmt.hasProperty(QTextFormat::FontFamily)) {
        if (!fmt.hasProperty(QTextFormat::FontStyleHint))
            font.setStyleHint(QFont::AnyStyle);
        if (!fmt.hasProperty(QTextFormat::FontFixedPitch))
            font.setFixedPitch(false);
    }
    // A font sized in pixels has a pointSizeF of -1, so the document's size is used instead.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : base.pointSizeF();
    QByteArray out = "{\\f" + QByteArray::number(fonts.indexOf(font));
    // \fs counts half-points: 12 pt is \fs24 and 10.5 pt is \fs21; the value is never below 2.
    out += "\\fs" + QByteArray::number(std::max(2L, std::lround(points * 2)));
    if (font.bold())
        out += "\\b";
    if (font.italic())
        out += "\\i";
    out += underline(fmt);
    if (font.strikeOut())
        out += "\\strike";
    if (fmt.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (fmt.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    // A colour enters the table only when the format sets one, so text with no colour of its own
    // keeps the reader's default.
    if (fmt.hasProperty(QTextFormat::ForegroundBrush))
        out += "\\cf" + QByteArray::number(colours.indexOf(fmt.foreground().color()));
    // A background property that holds NoBrush writes no highlight.
    if (fmt.hasProperty(QTextFormat::BackgroundBrush) && fmt.background().style() != Qt::NoBrush)
        out += "\\highlight" + QByteArray::number(colours.indexOf(fmt.background().color()));
    if (isHiddenText(fmt))
        out += "\\v";
    return out + ' ';
}

QByteArray pageRtf(const RtfPage& page)
{
    // Paper size and margins are written as the page holds them, with no conversion.
    QByteArray out =
        "\\paperw" + QByteArray::number(page.paperWidth) + "\\paperh" +
        QByteArray::number(page.paperHeight) + "\\margl" + QByteArray::number(page.marginLeft) +
        "\\margr" + QByteArray::number(page.marginRight) + "\\margt" +
        QByteArray::number(page.marginTop) + "\\margb" + QByteArray::number(page.marginBottom);
    if (page.landscape)
        out += "\\landscape";
    return out + "\r\n";
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document, const RtfPage& page)
{
    FontTable fonts;
    ColourTable colours;
    const QFont base = document.defaultFont();
    // Registered first so the document's font is index 0, the font that \deff0 in the header
    // names.
    fonts.indexOf(base);

    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += paragraphStart(block.blockFormat());
        // Stays empty while no group is open; each fragment's opening is compared with it to
        // decide whether a new group starts.
        QByteArray open; // the start of the group the text goes on in
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QByteArray start = runStart(fragment.charFormat(), base, fonts, colours);
            // The open group closes when the next fragment opens differently, or when that
            // fragment is hidden text, which always starts groups of its own.
            if (!open.isEmpty() && (start != open || isHiddenText(fragment.charFormat())))
                body += '}';
            if (isHiddenText(fragment.charFormat())) {
                // each hidden run a group of its own, so that it reads back as one run
                const QByteArray run = escaped(hiddenText(fragment.charFormat()));
                // One group per character: a hidden fragment of length 3 writes the hiddenText of
                // its format three times, each time inside its own copy of the opening.
                for (int i = 0; i < fragment.length(); ++i)
                    body += start + run + '}';
                // Cleared so that the next visible fragment opens a fresh group.
                open.clear();
                continue;
            }
            // neighbours that come out alike in RTF share one group
            if (start != open) {
                body += start;
                open = start;
            }
            body += escaped(fragment.text());
        }
        // Closes the paragraph's last group before \par, so no group spans two paragraphs.
        if (!open.isEmpty())
            body += '}';
        body += "\\par\r\n";
    }

    // \deftab is the document's tab distance in twips.
    const long tabDistance = std::lround(tabStopDistance(document) * kTwipsPerPixel);
    // Written after the body, so the tables already hold every entry the body's indexes refer to.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab" +
                     QByteArray::number(tabDistance) + fonts.rtf() + "\r\n";
    out += colours.rtf() + "\r\n";
    out += pageRtf(page);
    out += body;
    out += '}';
    return out;
}

} // namespace torvio
