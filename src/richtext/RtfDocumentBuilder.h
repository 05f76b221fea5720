#pragma once

#include "richtext/RtfFormat.h"
#include "richtext/RtfTables.h"
#include "text/RtfTokenizer.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <optional>
#include <vector>

class QTextDocument;

namespace torvio {

// Builds a document from the tokens of RTF source, one token at a time.
class RtfDocumentBuilder
{
public:
    explicit RtfDocumentBuilder(QTextDocument& document);

    // False when the groups nest too deep.
    bool take(const RtfToken& token);
    void finish();
    const RtfPage& page() const { return m_page; }

private:
    // What the text of a group goes to.
    enum class Destination
    {
        Text,
        FontTable,
        ColourTable,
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
        int sizeHalfPoints = 24;
        int font = -1; // -1: the document's default font (\deff)
        int colour = 0;
        int background = 0;
    };

    struct ParagraphState
    {
        int left = 0; // indents in twips
        int right = 0;
        int firstLine = 0;
        bool inTable = false;
        std::optional<Qt::Alignment> alignment;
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

    GroupState& group() { return m_groups.back(); }
    void endGroup();
    void text(const QString& text);
    void controlWord(const QByteArray& word, bool hasParam, int param);
    bool characterWord(const QByteArray& word, bool hasParam, int param);
    bool paragraphWord(const QByteArray& word, int param);
    bool pageWord(const QByteArray& word, int param);
    void flush();
    void endParagraph();
    QTextBlockFormat blockFormat(const ParagraphState& p, const QList<int>& cellBorders) const;
    QTextCharFormat charFormat() const;

    QTextDocument& m_document;
    QTextCursor m_cursor;
    const QFont m_baseFont;
    std::vector<GroupState> m_groups{GroupState{}};
    RtfFontTable m_fonts;
    RtfColourTable m_colours;
    RtfPage m_page;
    int m_defaultFont = 0;
    QString m_pending;                // text waiting for its format
    int m_unicodeToSkip = 0;          // characters still to skip after \uN
    bool m_markerStarted = false;     // the marker's first character was read
    bool m_markerInParagraph = false; // the item marker of a list paragraph was read
    std::size_t m_markerDepth = 0;    // the nesting of the marker's group, 0 outside one
    int m_cellsEnded = 0;             // \cell seen, its tab not yet written
    QList<int> m_cellBorders;         // right borders of the cells of the current row, in twips
};

} // namespace torvio
