#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace torvio {

struct TextStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    double pointSize = 0; // 0: the document's default size
    QColor color;         // invalid: the document's default colour
    QString family;       // empty: the document's default family

    bool operator==(const TextStyle&) const = default;
};

struct TextRun
{
    QString text;
    TextStyle style;
};

struct StyledLine
{
    QList<TextRun> runs;
    QString text() const;
};

// A report as lines of styled runs. Builders produce it, tests compare its
// lines, windows render it into a QTextDocument.
class StyledText
{
public:
    void addLine(const QString& text, const TextStyle& style = {});
    const QList<StyledLine>& lines() const { return m_lines; }
    QStringList plainLines() const;

    // Every occurrence of needle inside a run takes the given bold and colour.
    void highlight(const QString& needle, bool bold, const QColor& color,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive);

    // Replaces the document's content; every line becomes a paragraph.
    void renderTo(QTextDocument& doc) const;

private:
    QList<StyledLine> m_lines;
};

} // namespace torvio
