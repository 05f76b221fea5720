#include "text/StyledText.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace torvio {

QString StyledLine::text() const
{
    QString out;
    for (const TextRun& run : runs)
        out += run.text;
    return out;
}

void StyledText::addLine(const QString& text, const TextStyle& style)
{
    m_lines.append(StyledLine{{TextRun{text, style}}});
}

QStringList StyledText::plainLines() const
{
    QStringList out;
    out.reserve(m_lines.size());
    for (const StyledLine& line : m_lines)
        out.append(line.text());
    return out;
}

void StyledText::highlight(const QString& needle, bool bold, const QColor& color,
                           Qt::CaseSensitivity cs)
{
    if (needle.isEmpty())
        return;
    for (StyledLine& line : m_lines) {
        QList<TextRun> split;
        for (const TextRun& run : line.runs) {
            qsizetype from = 0;
            qsizetype at;
            while ((at = run.text.indexOf(needle, from, cs)) >= 0) {
                if (at > from)
                    split.append(TextRun{run.text.mid(from, at - from), run.style});
                TextStyle marked = run.style;
                marked.bold = bold;
                marked.color = color;
                split.append(TextRun{run.text.mid(at, needle.size()), marked});
                from = at + needle.size();
            }
            if (from < run.text.size())
                split.append(TextRun{run.text.mid(from), run.style});
        }
        line.runs = split;
    }
}

static QTextCharFormat toFormat(const TextStyle& style, const QFont& base)
{
    QTextCharFormat fmt;
    QFont font = base;
    if (!style.family.isEmpty())
        font.setFamily(style.family);
    if (style.pointSize > 0)
        font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    fmt.setFont(font);
    if (style.color.isValid())
        fmt.setForeground(style.color);
    return fmt;
}

void StyledText::renderTo(QTextDocument& doc) const
{
    doc.clear();
    QTextCursor cursor(&doc);
    const QFont base = doc.defaultFont();
    bool first = true;
    for (const StyledLine& line : m_lines) {
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const TextRun& run : line.runs)
            cursor.insertText(run.text, toFormat(run.style, base));
    }
}

} // namespace torvio
