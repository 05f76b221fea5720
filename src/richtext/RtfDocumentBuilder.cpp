/*
 * Turns RTF tokens into a QTextDocument without recursion: each opening brace pushes a copy of the
 * current group state onto m_groups and each closing brace pops it, so formatting falls back when
 * a group ends. Text collects in m_pending and is inserted with the format in force only when that
 * format is about to change, a group opens or closes, or a paragraph or row ends, so every state
 * change flushes first. The destination of a group sends its text and words to the font table, the
 * colour table, the document or nowhere. take is called once per token, then finish once; page()
 * then holds the paper and margins read.
 */
#include "richtext/RtfDocumentBuilder.h"

#include "richtext/RtfWords.h"
#include "text/Twips.h"
#include "text/Windows1252.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace torvio {

namespace {
// With the base state always at the bottom, this allows up to 10000 open groups: a brace that
// arrives when m_groups already holds 10001 entries is refused.
constexpr std::size_t kDeepestNesting = 10000;
} // namespace

// Every run's font starts from the document's default font as it was when the builder was made;
// charFormat lays the table font, size and styles over it.
RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document)
    : m_document(document), m_cursor(&document), m_baseFont(document.defaultFont())
{
}

bool RtfDocumentBuilder::take(const RtfToken& token)
{
    switch (token.kind) {
    case RtfToken::GroupStart:
        // Pending text belongs to the outer group's format, so it goes out before the copy is
        // pushed.
        flush();
        if (m_groups.size() > kDeepestNesting)
            return false;
        m_groups.push_back(group());
        m_unicodeToSkip = 0;
        break;
    case RtfToken::GroupEnd:
        endGroup();
        break;
    case RtfToken::Text:
        if (m_unicodeToSkip > 0) {
            --m_unicodeToSkip;
        } else {
            // A run without \f uses the \deff font; in a symbol font a byte is mapped through
            // symbolCharacter, elsewhere it is read as Windows-1252.
            const RtfFont* font =
                m_fonts.font(group().chars.font < 0 ? m_defaultFont : group().chars.font);
            const bool symbols =
                group().destination == Destination::Text && font && font->symbolCharset;
            text(symbols ? symbolCharacter(quint8(token.byte))
                         : decodeWindows1252(QByteArrayView(&token.byte, 1)));
        }
        break;
    case RtfToken::Symbol:
        // \* marks the group as skipped, so text and unknown words in the rest of the group are
        // ignored until it ends.
        if (token.byte == '*')
            group().destination = Destination::Skip;
        else if (token.byte == '~')
            text(QString(QChar(0x00A0)));
        else if (token.byte == '_')
            text(QString(QChar(0x2011)));
        // other control symbols (\-, \|, \:) carry nothing to show
        break;
    case RtfToken::Word:
        controlWord(token.word, token.hasParam, token.param);
        break;
    case RtfToken::End:
        break;
    }
    return true;
}

void RtfDocumentBuilder::endGroup()
{
    // m_markerDepth is the group count when \listtext was read, which still counts that group
    // here. This runs before flush, so a marker with no visible character is dropped instead of
    // inserted.
    if (m_markerDepth == m_groups.size()) {
        // A heading's empty list number is a tab alone: no marker to show.
        if (!m_markerStarted)
            m_pending.clear();
        m_markerDepth = 0;
    }
    flush();
    // A closing brace inside the font table ends the font entry being read.
    if (group().destination == Destination::FontTable)
        m_fonts.endEntry();
    // The base state is never popped, so surplus closing braces leave the document's defaults in
    // force.
    if (m_groups.size() > 1)
        m_groups.pop_back();
    m_unicodeToSkip = 0;
}

void RtfDocumentBuilder::text(const QString& text)
{
    GroupState& g = group();
    switch (g.destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        m_fonts.text(text);
        return;
    case Destination::ColourTable:
        m_colours.text(text);
        return;
    case Destination::Text:
        break;
    }
    QString shown = text;
    // m_markerStarted stays false until the marker holds a non-blank character; endGroup drops a
    // marker that never got one.
    if (g.marker && !m_markerStarted) {
        // blanks before a list item's marker only push it away from its indent
        while (shown.startsWith(QLatin1Char(' ')))
            shown.remove(0, 1);
        m_markerStarted = !shown.trimmed().isEmpty();
    }
    // Tabs for ended cells are written only when later text arrives, so the last cell adds no tab:
    // "a\cell b\cell\row" gives "a\tb".
    if (m_cellsEnded > 0) {
        m_pending += QString(m_cellsEnded, QLatin1Char('\t'));
        m_cellsEnded = 0;
    }
    for (QChar ch : shown) {
        // control characters carry nothing a note can show
        if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t'))
            m_pending += ch;
    }
}

void RtfDocumentBuilder::controlWord(const QByteArray& word, bool hasParam, int param)
{
    GroupState& g = group();
    if (word == "u") {
        // \uN is a character, followed by stand-ins for readers that lack it
        const int code = param < 0 ? param + 65536 : param;
        if (code >= 0xF000 && code <= 0xF0FF) // a symbol font's byte in the private area
            text(symbolCharacter(quint8(code & 0xFF)));
        else if (code >= 0 && code <= 0xFFFF)
            text(QString(QChar(char16_t(code))));
        m_unicodeToSkip = g.unicodeSkip;
        return;
    }
    m_unicodeToSkip = 0;
    if (word == "uc") {
        g.unicodeSkip = std::clamp(param, 0, 8);
    } else if (word == "fonttbl") {
        g.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        g.destination = Destination::ColourTable;
    } else if (g.destination == Destination::FontTable) {
        m_fonts.controlWord(word, param);
    } else if (g.destination == Destination::ColourTable) {
        m_colours.controlWord(word, param);
    } else if (g.destination == Destination::Skip) {
        return;
    } else if (isDestinationToSkip(word)) {
        g.destination = Destination::Skip;
    } else if (word == "listtext" || word == "pntext") {
        // The item marker as text. A word processor may give it twice, for
        // readers of either kind of list; one is enough.
        if (m_markerInParagraph)
            g.destination = Destination::Skip;
        m_markerInParagraph = true;
        m_markerStarted = false;
        // The marker group's depth lets endGroup see when the marker ends; m_markerInParagraph is
        // cleared only at the end of a paragraph or row.
        m_markerDepth = m_groups.size();
        g.marker = true;
    } else if (word == "deff") {
        m_defaultFont = std::clamp(param, 0, 4095);
    } else if (word == "deftab") {
        QTextOption option = m_document.defaultTextOption();
        // The default tab distance is kept within 60 to 31680 twips (up to 22 inches) and stored
        // in pixels.
        option.setTabStopDistance(std::clamp(param, 60, 31680) / double(kTwipsPerPixel));
        m_document.setDefaultTextOption(option);
    } else if (const QChar named = namedCharacter(word); !named.isNull()) {
        text(QString(named));
    } else if (!characterWord(word, hasParam, param) && !paragraphWord(word, param)) {
        pageWord(word, param);
    }
}

bool RtfDocumentBuilder::characterWord(const QByteArray& word, bool hasParam, int param)
{
    CharacterState& c = group().chars;
    // A switch word without a parameter or with a non-zero one turns on: \b and \b1 set bold, \b0
    // clears it.
    const bool on = !hasParam || param != 0;
    if (const auto style = underlineOf(word)) {
        // Every change flushes first, so text already read keeps the format it arrived under.
        flush();
        c.underline = on ? *style : QTextCharFormat::NoUnderline;
        c.doubleUnderline = on && word == "uldb";
        return true;
    }
    if (word == "ulnone") {
        flush();
        c.underline = QTextCharFormat::NoUnderline;
        c.doubleUnderline = false;
    } else if (word == "b") {
        flush();
        c.bold = on;
    } else if (word == "i") {
        flush();
        c.italic = on;
    } else if (word == "strike" || word == "striked") {
        flush();
        c.strikeOut = on;
    } else if (word == "v") {
        flush();
        c.hidden = on;
    } else if (word == "super" || word == "sub") {
        flush();
        c.vertical =
            word == "super" ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript;
    } else if (word == "nosupersub") {
        flush();
        c.vertical = QTextCharFormat::AlignNormal;
    } else if (word == "fs") {
        flush();
        // Size in half-points, 2 to 3276: \fs21 gives 10.5 pt in charFormat.
        c.sizeHalfPoints = std::clamp(param, 2, 3276);
    } else if (word == "f") {
        flush();
        c.font = std::clamp(param, 0, 4095);
    } else if (word == "cf") {
        flush();
        c.colour = std::clamp(param, 0, 4095);
    } else if (word == "highlight" || word == "chcbpat" || word == "cb") {
        flush();
        c.background = std::clamp(param, 0, 4095);
    } else if (word == "plain") {
        flush();
        // \plain restores the defaults: 12 pt, no styles, the \deff font.
        c = CharacterState{};
    } else {
        return false;
    }
    return true;
}

bool RtfDocumentBuilder::paragraphWord(const QByteArray& word, int param)
{
    ParagraphState& p = group().paragraph;
    const int twips = std::clamp(param, -31680, 31680);
    if (word == "par") {
        if (p.inTable)
            text(QStringLiteral(" ")); // a row stays one paragraph
        else
            endParagraph();
    } else if (word == "pard") {
        // \pard also clears inTable, so a paragraph after a table ends with \par again.
        p = ParagraphState{};
    } else if (word == "li") {
        p.left = twips;
    } else if (word == "ri") {
        p.right = twips;
    } else if (word == "fi") {
        p.firstLine = twips;
    } else if (const auto alignment = alignmentOf(word)) {
        p.alignment = alignment;
    } else if (word == "tx") {
        // At most 64 tab stops per paragraph and 64 cell borders per row are kept; further ones
        // are dropped.
        if (p.tabs.size() < 64)
            p.tabs.append(twips);
    } else if (word == "line") {
        text(QString(QChar(0x2028)));
    } else if (word == "tab") {
        text(QStringLiteral("\t"));
    } else if (word == "intbl") {
        p.inTable = true;
    } else if (word == "trowd") {
        m_cellBorders.clear();
    } else if (word == "cellx") {
        if (m_cellBorders.size() < 64)
            m_cellBorders.append(twips);
    } else if (word == "cell" || word == "nestcell") {
        // The cell's text goes out now; the tab that separates it waits in m_cellsEnded.
        flush();
        ++m_cellsEnded;
    } else if (word == "row") {
        // the cells of the row, without a tab after the last one
        if (m_cellsEnded > 1 && group().destination == Destination::Text)
            m_pending += QString(m_cellsEnded - 1, QLatin1Char('\t'));
        m_cellsEnded = 0;
        flush();
        // The row's block gets tab stops at its cell borders before the next block starts.
        m_cursor.setBlockFormat(blockFormat(p, m_cellBorders));
        m_cursor.insertBlock();
        m_markerInParagraph = false;
    } else {
        return false;
    }
    return true;
}

bool RtfDocumentBuilder::pageWord(const QByteArray& word, int param)
{
    const int twips = std::clamp(param, 0, 31680);
    // A zero width or height keeps the A4 default; margins may be zero. \landscape only sets the
    // flag and leaves the sizes as given.
    if ((word == "paperw" || word == "pgwsxn") && twips > 0)
        m_page.paperWidth = twips;
    else if ((word == "paperh" || word == "pghsxn") && twips > 0)
        m_page.paperHeight = twips;
    else if (word == "margl" || word == "marglsxn")
        m_page.marginLeft = twips;
    else if (word == "margr" || word == "margrsxn")
        m_page.marginRight = twips;
    else if (word == "margt" || word == "margtsxn")
        m_page.marginTop = twips;
    else if (word == "margb" || word == "margbsxn")
        m_page.marginBottom = twips;
    else if (word == "landscape" || word == "lndscpsxn")
        m_page.landscape = true;
    else
        return false;
    return true;
}

QTextCharFormat RtfDocumentBuilder::charFormat() const
{
    const CharacterState& c = m_groups.back().chars;
    QFont font = m_baseFont;
    const RtfFont* rtfFont = m_fonts.font(c.font < 0 ? m_defaultFont : c.font);
    // A symbol font's characters are read as Unicode characters, which the
    // symbol font itself would not show.
    if (rtfFont && !rtfFont->family.isEmpty() && !rtfFont->symbolCharset) {
        font.setFamily(rtfFont->family);
        font.setStyleHint(rtfFont->kind);
        font.setFixedPitch(rtfFont->fixedPitch);
    }
    font.setPointSizeF(c.sizeHalfPoints / 2.0);
    font.setBold(c.bold);
    font.setItalic(c.italic);
    font.setStrikeOut(c.strikeOut);
    QTextCharFormat format;
    format.setFont(font);
    format.setUnderlineStyle(c.underline);
    if (c.doubleUnderline)
        format.setProperty(kDoubleUnderlineProperty, true);
    if (c.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(c.vertical);
    // With no valid colour for the index the foreground is left unset; a background needs an index
    // above 0, so \cb0 and \highlight0 set none.
    if (const QColor colour = m_colours.colour(c.colour); colour.isValid())
        format.setForeground(colour);
    if (const QColor background = m_colours.colour(c.background);
        c.background > 0 && background.isValid())
        format.setBackground(background);
    return format;
}

void RtfDocumentBuilder::flush()
{
    if (m_pending.isEmpty())
        return;
    // A hidden run becomes one object character whose format carries the whole pending text, so
    // the run takes one position in the document.
    if (group().chars.hidden)
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                            hiddenTextFormat(charFormat(), m_pending));
    else
        m_cursor.insertText(m_pending, charFormat());
    m_pending.clear();
}

void RtfDocumentBuilder::endParagraph()
{
    flush();
    // Cells ended without a \row lose their waiting tabs here.
    m_cellsEnded = 0;
    m_cursor.setBlockFormat(blockFormat(group().paragraph, {}));
    m_cursor.insertBlock();
    m_markerInParagraph = false;
}

void RtfDocumentBuilder::finish()
{
    flush();
    // The last paragraph has no \par; it gets its format only when it holds text.
    if (!m_cursor.block().text().isEmpty())
        m_cursor.setBlockFormat(blockFormat(group().paragraph, {}));
    // The writer ends every paragraph with \par; the last one leaves an
    // empty block behind that the original did not have.
    if (m_document.blockCount() > 1 && m_document.lastBlock().text().isEmpty()) {
        QTextCursor trim(&m_document);
        trim.movePosition(QTextCursor::End);
        // Deleting before the end removes the separator of the last, empty block: "a\par" ends as
        // the single block "a".
        trim.deletePreviousChar();
    }
}

QTextBlockFormat RtfDocumentBuilder::blockFormat(const ParagraphState& p,
                                                 const QList<int>& cellBorders) const
{
    QTextBlockFormat format;
    format.setLeftMargin(p.left / double(kTwipsPerPixel));
    format.setRightMargin(p.right / double(kTwipsPerPixel));
    format.setTextIndent(p.firstLine / double(kTwipsPerPixel));
    if (p.alignment)
        format.setAlignment(*p.alignment);
    QList<int> stops = p.tabs;
    // A table row: its cells stand at tab stops on the borders between cells.
    if (!cellBorders.isEmpty())
        stops = cellBorders.first(cellBorders.size() - 1);
    std::sort(stops.begin(), stops.end());
    // RTF measures tab stops from the margin, a document from where the
    // first line of the paragraph starts.
    QList<QTextOption::Tab> tabs;
    // Example: left 720, first line -360 and a stop at 1440 give a tab 1080 twips from the start
    // of the first line; stops at or before that start are dropped.
    for (int twips : stops)
        if (const int fromLineStart = twips - p.left - p.firstLine; fromLineStart > 0)
            tabs.append(QTextOption::Tab(fromLineStart / double(kTwipsPerPixel), QTextOption::LeftTab));
    // A hanging indent (a list item) has its text at the indent, after the marker and a tab.
    if (tabs.isEmpty() && p.firstLine < 0 && p.left > 0)
        tabs.append(QTextOption::Tab(-p.firstLine / double(kTwipsPerPixel), QTextOption::LeftTab));
    format.setTabPositions(tabs);
    return format;
}

} // namespace torvio
