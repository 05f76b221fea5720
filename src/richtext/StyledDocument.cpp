/*
 * Fills a QTextDocument from styled text: each line becomes a block, and each run is inserted with
 * a character format built from its style on top of the document's default font. For a fixed-pitch
 * choice, declaredFont sets both the flag and the TypeWriter hint, which the writer's fontEntry
 * turns into fmodern.
 */
#include "richtext/StyledDocument.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace torvio {

QFont declaredFont(const FontChoice& choice, QFont base)
{
    if (!choice.family.isEmpty())
        base.setFamily(choice.family);
    if (choice.fixedPitch) {
        base.setFixedPitch(true);
        base.setStyleHint(QFont::TypeWriter);
    }
    return base;
}

QColor toColour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

namespace {

QTextCharFormat toFormat(const TextStyle& style, const QFont& base)
{
    QTextCharFormat fmt;
    QFont font = declaredFont(style.font, base);
    // A size of zero or less keeps the base font's size.
    if (style.pointSize > 0)
        font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    fmt.setFont(font);
    if (style.color)
        fmt.setForeground(toColour(*style.color));
    return fmt;
}

} // namespace

void renderStyledText(const StyledText& text, QTextDocument& document)
{
    document.clear();
    QTextCursor cursor(&document);
    const QFont base = document.defaultFont();
    bool first = true;
    for (const StyledLine& line : text.lines()) {
        // A block is inserted only between lines, since the cleared document already holds one
        // empty block for the first line.
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const TextRun& run : line.runs)
            cursor.insertText(run.text, toFormat(run.style, base));
    }
}

} // namespace torvio
