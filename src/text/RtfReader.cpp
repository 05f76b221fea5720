/*
 * Reads RTF bytes into a QTextDocument. RtfTokenizer yields tokens that DocumentBuilder takes one
 * at a time, keeping a stack of group states that each group copies on entry and drops at its end.
 * Each group's destination sends its text to the document, the font table or the colour table, or
 * drops it. Text collects in m_pending and is inserted with the current character format at each
 * flush, so every formatting change flushes first. Paragraphs end at \par or \row, taking a block
 * format from the indents and tab stops, while the paper and margin words fill the RtfPage that
 * read returns.
 */
#include "text/RtfReader.h"

#include "text/RtfTables.h"
#include "text/RtfTokenizer.h"
#include "text/Twips.h"
#include "text/Windows1252.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace torvio {

namespace {

// The size is checked before the push, so the stack holds at most kDeepestNesting + 1 states and a
// file of endless '{' ends in an error.
constexpr std::size_t kDeepestNesting = 10000;

// What the text of a group goes to.
enum class Destination
{
    Text,
    FontTable,
    ColourTable,
    // A nested group copies its parent's state, so everything inside a skipped group is skipped as
    // well.
    Skip
};

struct CharacterState
{
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    bool hidden = false;
    bool doubleUnderline = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    // 24 half points are 12 points.
    int sizeHalfPoints = 24;
    int font = -1; // -1: the document's default font (\deff)
    // Indexes into the colour table; a background of 0 means no background in charFormat.
    int colour = 0;
    int background = 0;
};

struct ParagraphState
{
    int left = 0; // indents in twips
    int right = 0;
    int firstLine = 0;
    // Set by \intbl, this makes \par write a blank instead of ending the block.
    bool inTable = false;
    // paragraphWord stops adding stops at 64.
    QList<int> tabs; // tab stops in twips
};

// Everything a group opens with a copy of and restores at its end.
struct GroupState
{
    CharacterState chars;
    ParagraphState paragraph;
    int unicodeSkip = 1; // characters that stand in for each \uN
    Destination destination = Destination::Text;
    bool marker = false; // the marker of a list item (\listtext, \pntext)
};

// Groups named by these words hold no note text, and controlWord switches them to Skip.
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
    return std::any_of(std::begin(skipped), std::end(skipped),
                       [&](const char* s) { return word == s; });
}

// Characters that a word processor names by a control word of their own.
QChar namedCharacter(const QByteArray& word)
{
    // Other words give a null QChar, which controlWord takes as "not a named character".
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
    return {};
}

// A byte of a symbol font (list bullets above all) as the Unicode character
// that looks like it; other bytes as Windows-1252.
QString symbolCharacter(quint8 byte)
{
    // Bytes missing from the table fall back to decoding that single byte as Windows-1252.
    static const struct
    {
        quint8 byte;
        char16_t ch;
    } symbols[] = {{0xB7, 0x2022}, {0xA7, 0x25AA}, {0xD8, 0x27A2}, {0xFC, 0x2713},
                   {0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x71, 0x274F}, {0x76, 0x2756}};
    for (const auto& s : symbols)
        if (s.byte == byte)
            return QString(QChar(s.ch));
    const char c = char(byte);
    return decodeWindows1252(QByteArrayView(&c, 1));
}

QTextBlockFormat blockFormat(const ParagraphState& p, const QList<int>& cellBorders)
{
    QTextBlockFormat format;
    // Twips are converted to document pixels through kTwipsPerPixel.
    format.setLeftMargin(p.left / double(kTwipsPerPixel));
    format.setRightMargin(p.right / double(kTwipsPerPixel));
    format.setTextIndent(p.firstLine / double(kTwipsPerPixel));
    QList<int> stops = p.tabs;
    // A table row: its cells stand at tab stops on the borders between cells.
    if (!cellBorders.isEmpty())
        stops = cellBorders.first(cellBorders.size() - 1);
    std::sort(stops.begin(), stops.end());
    // RTF measures tab stops from the margin, a document from where the
    // first line of the paragraph starts.
    QList<QTextOption::Tab> tabs;
    for (int twips : stops)
        if (const int fromLineStart = twips - p.left - p.firstLine; fromLineStart > 0)
            tabs.append(
                QTextOption::Tab(fromLineStart / double(kTwipsPerPixel), QTextOption::LeftTab));
    // A hanging indent (a list item) has its text at the indent, after the marker and a tab.
    if (tabs.isEmpty() && p.firstLine < 0 && p.left > 0)
        tabs.append(QTextOption::Tab(-p.firstLine / double(kTwipsPerPixel), QTextOption::LeftTab));
    format.setTabPositions(tabs);
    return format;
}

// Builds the document from the tokens, one at a time.
class DocumentBuilder
{
public:
    // Every character format starts from the document's default font as it is when the builder is
    // made.
    explicit DocumentBuilder(QTextDocument& document)
        : m_document(document), m_cursor(&document), m_baseFont(document.defaultFont())
    {
    }

    // False when the groups nest too deep.
    bool take(const RtfToken& token);
    void finish();
    const RtfPage& page() const { return m_page; }

private:
    // The stack is never empty: it starts with one state, and GroupEnd pops only while more than
    // one remains.
    GroupState& group() { return m_groups.back(); }
    void text(const QString& text);
    void controlWord(const QByteArray& word, bool hasParam, int param);
    bool characterWord(const QByteArray& word, bool hasParam, int param);
    bool paragraphWord(const QByteArray& word, int param);
    bool pageWord(const QByteArray& word, int param);
    void flush();
    void endParagraph();
    QTextCharFormat charFormat() const;

    QTextDocument& m_document;
    QTextCursor m_cursor;
    const QFont m_baseFont;
    std::vector<GroupState> m_groups{GroupState{}};
    RtfFontTable m_fonts;
    RtfColourTable m_colours;
    RtfPage m_page;
    // The font number from \deff, used while a group's font is −1.
    int m_defaultFont = 0;
    QString m_pending;                // text waiting for its format
    int m_unicodeToSkip = 0;          // characters still to skip after \uN
    bool m_markerStarted = false;     // the marker's first character was read
    bool m_markerInParagraph = false; // the item marker of a list paragraph was read
    // Cell ends become tabs lazily: before the next text, or at \row one fewer than counted.
    int m_cellsEnded = 0;             // \cell seen, its tab not yet written
    QList<int> m_cellBorders;         // right borders of the cells of the current row, in twips
};

// Returns false only for a group start beyond kDeepestNesting.
bool DocumentBuilder::take(const RtfToken& token)
{
    switch (token.kind) {
    case RtfToken::GroupStart:
        // Text read so far belongs to the outer group's format, so it is flushed before the new
        // group can change it.
        flush();
        if (m_groups.size() > kDeepestNesting)
            return false;
        // The copy lets the group inherit the format and the destination, and popping it at
        // GroupEnd undoes whatever the group changed.
        m_groups.push_back(group());
        m_unicodeToSkip = 0;
        break;
    case RtfToken::GroupEnd:
        flush();
        // A font table entry ends with its group.
        if (group().destination == Destination::FontTable)
            m_fonts.endEntry();
        if (m_groups.size() > 1)
            m_groups.pop_back();
        m_unicodeToSkip = 0;
        break;
    case RtfToken::Text:
        if (m_unicodeToSkip > 0) {
            --m_unicodeToSkip;
        } else {
            const RtfFont* font =
                m_fonts.font(group().chars.font < 0 ? m_defaultFont : group().chars.font);
            // Symbol bytes are mapped only for document text in a font with a symbol charset.
            const bool symbols =
                group().destination == Destination::Text && font && font->symbolCharset;
            text(symbols ? symbolCharacter(quint8(token.byte))
                         : decodeWindows1252(QByteArrayView(&token.byte, 1)));
        }
        break;
    case RtfToken::Symbol:
        // '*' marks an optional destination, and the rest of the group goes to Skip.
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

void DocumentBuilder::text(const QString& text)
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
    // Hidden (\v) text is dropped before it reaches the pending text.
    if (g.chars.hidden)
        return;
    QString shown = text;
    // Blanks are stripped only until the marker's first other character; blanks after it stay.
    if (g.marker && !m_markerStarted) {
        // blanks before a list item's marker only push it away from its indent
        while (shown.startsWith(QLatin1Char(' ')))
            shown.remove(0, 1);
        m_markerStarted = !shown.isEmpty();
    }
    if (m_cellsEnded > 0) {
        // The text that follows cell ends goes into the next cell: two \cell words and then text
        // give two tabs before it.
        m_pending += QString(m_cellsEnded, QLatin1Char('\t'));
        m_cellsEnded = 0;
    }
    // U+2028 from \line passes this filter because it lies above 0x20.
    for (QChar ch : shown) {
        // control characters carry nothing a note can show
        if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t'))
            m_pending += ch;
    }
}

void DocumentBuilder::controlWord(const QByteArray& word, bool hasParam, int param)
{
    GroupState& g = group();
    if (word == "u") {
        // \uN is a character, followed by stand-ins for readers that lack it
        const int code = param < 0 ? param + 65536 : param;
        // In this range the low byte is the symbol font's byte, mapped like a symbol byte.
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
        // Resetting the flag makes text() strip the blanks before the new marker.
        m_markerStarted = false;
        g.marker = true;
    } else if (word == "deff") {
        // The same 0 … 4095 range as \f, so both index the font table alike.
        m_defaultFont = std::clamp(param, 0, 4095);
    } else if (const QChar named = namedCharacter(word); !named.isNull()) {
        text(QString(named));
    } else if (!characterWord(word, hasParam, param) && !paragraphWord(word, param)) {
        pageWord(word, param);
    }
}

bool DocumentBuilder::characterWord(const QByteArray& word, bool hasParam, int param)
{
    CharacterState& c = group().chars;
    // A word without a parameter, or with a non-zero one, turns its format on; \b0 turns it off.
    const bool on = !hasParam || param != 0;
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
    for (const auto& u : underlines) {
        if (word == u.word) {
            // Each change flushes first, so the pending text keeps the format it was read with.
            flush();
            c.underline = on ? u.style : QTextCharFormat::NoUnderline;
            c.doubleUnderline = on && word == "uldb";
            return true;
        }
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
        // 2 … 3276 half points is 1 … 1638 points.
        c.sizeHalfPoints = std::clamp(param, 2, 3276);
    } else if (word == "f") {
        flush();
        c.font = std::clamp(param, 0, 4095);
    } else if (word == "cf") {
        flush();
        c.colour = std::clamp(param, 0, 4095);
    } else if (word == "highlight" || word == "chcbpat" || word == "cb") {
        flush();
        // The three words share one background index.
        c.background = std::clamp(param, 0, 4095);
    } else if (word == "plain") {
        flush();
        // \plain resets every character setting, the font back to −1, the \deff default.
        c = CharacterState{};
    } else {
        return false;
    }
    return true;
}

bool DocumentBuilder::paragraphWord(const QByteArray& word, int param)
{
    ParagraphState& p = group().paragraph;
    // ±31680 twips is ±22 inches.
    const int twips = std::clamp(param, -31680, 31680);
    if (word == "par") {
        if (p.inTable)
            text(QStringLiteral(" ")); // a row stays one paragraph
        else
            endParagraph();
    } else if (word == "pard") {
        // \pard also clears inTable and the tab stops.
        p = ParagraphState{};
    } else if (word == "li") {
        p.left = twips;
    } else if (word == "ri") {
        p.right = twips;
    } else if (word == "fi") {
        p.firstLine = twips;
    } else if (word == "tx") {
        if (p.tabs.size() < 64)
            p.tabs.append(twips);
    } else if (word == "line") {
        // U+2028 breaks the line inside the block without ending the paragraph.
        text(QString(QChar(0x2028)));
    } else if (word == "tab") {
        text(QStringLiteral("\t"));
    } else if (word == "intbl") {
        p.inTable = true;
    } else if (word == "trowd") {
        // \trowd starts a new row's border list.
        m_cellBorders.clear();
    } else if (word == "cellx") {
        if (m_cellBorders.size() < 64)
            m_cellBorders.append(twips);
    } else if (word == "cell" || word == "nestcell") {
        flush();
        // The tab for this cell end is written later, by text() or by \row.
        ++m_cellsEnded;
    } else if (word == "row") {
        // the cells of the row, without a tab after the last one
        if (m_cellsEnded > 1 && group().destination == Destination::Text)
            m_pending += QString(m_cellsEnded - 1, QLatin1Char('\t'));
        m_cellsEnded = 0;
        flush();
        // The row's block takes the cell borders as its tab stops before the next block starts.
        m_cursor.setBlockFormat(blockFormat(p, m_cellBorders));
        m_cursor.insertBlock();
        m_markerInParagraph = false;
    } else {
        return false;
    }
    return true;
}

bool DocumentBuilder::pageWord(const QByteArray& word, int param)
{
    // Paper sizes are taken only when positive, margins may be 0, and landscape can only be
    // switched on.
    const int twips = std::clamp(param, 0, 31680);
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

QTextCharFormat DocumentBuilder::charFormat() const
{
    // The format is built from the innermost group's character state.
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
    // Half points are divided by 2 to give points.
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
    // Index 0 sets a foreground too, whenever the table yields a valid colour for it.
    if (const QColor colour = m_colours.colour(c.colour); colour.isValid())
        format.setForeground(colour);
    if (const QColor background = m_colours.colour(c.background);
        c.background > 0 && background.isValid())
        format.setBackground(background);
    return format;
}

void DocumentBuilder::flush()
{
    if (m_pending.isEmpty())
        return;
    // The format is computed at flush time, so callers flush before they change the state.
    m_cursor.insertText(m_pending, charFormat());
    m_pending.clear();
}

void DocumentBuilder::endParagraph()
{
    flush();
    // Cell ends not yet written are dropped with the paragraph.
    m_cellsEnded = 0;
    // The format goes to the block being ended, and insertBlock then starts the next one.
    m_cursor.setBlockFormat(blockFormat(group().paragraph, {}));
    m_cursor.insertBlock();
    m_markerInParagraph = false;
}

void DocumentBuilder::finish()
{
    flush();
    // A last block that holds text takes the current paragraph's format; no \par ended it.
    if (!m_cursor.block().text().isEmpty())
        m_cursor.setBlockFormat(blockFormat(group().paragraph, {}));
    // The writer ends every paragraph with \par; the last one leaves an
    // empty block behind that the original did not have.
    if (m_document.blockCount() > 1 && m_document.lastBlock().text().isEmpty()) {
        QTextCursor trim(&m_document);
        trim.movePosition(QTextCursor::End);
        // Deleting the last character removes the empty trailing block.
        trim.deletePreviousChar();
    }
}

} // namespace

ReadResult<RtfPage> RtfReader::read(const QByteArray& rtf, QTextDocument& document,
                                    const QString& file)
{
    // Leading whitespace is allowed before "{\rtf"; anything else is refused before the document
    // is touched.
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return ReadError{file, 0, QStringLiteral("Keine RTF-Datei")};
    // Once the header is accepted, the document is cleared, and a later nesting error leaves it
    // partly built.
    document.clear();
    DocumentBuilder builder(document);
    RtfTokenizer tokens(rtf);
    for (RtfToken token = tokens.next(); token.kind != RtfToken::End; token = tokens.next()) {
        if (!builder.take(token))
            return ReadError{file, token.line, QStringLiteral("Zu tief verschachtelt")};
    }
    builder.finish();
    // The page settings convert into a successful ReadResult.
    return builder.page();
}

} // namespace torvio
