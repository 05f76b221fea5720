#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace torvio {

// A colour as its three components, 0 to 255 each.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// Whether white text reads better than black on the colour: by its perceived
// brightness (ITU-R BT.601 weights), below 140 of 255.
bool isDarkColour(Rgb colour);

// A font as a report declares it: the family it names and whether its
// characters are all of one width. What the machine shows for the family
// is the windows' business; exports write the declared values.
struct FontChoice
{
    QString family; // empty: the document's default family
    bool fixedPitch = false;

    bool operator==(const FontChoice&) const = default;
};

struct TextStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    double pointSize = 0;     // 0: the document's default size
    std::optional<Rgb> color; // none: the document's default colour
    FontChoice font;          // no family: the document's default font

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
// lines, windows render it into a document (richtext/StyledDocument.h).
class StyledText
{
public:
    void addLine(const QString& text, const TextStyle& style = {});
    const QList<StyledLine>& lines() const { return m_lines; }
    QStringList plainLines() const;

    // Every occurrence of needle inside a run takes the given bold and colour.
    void highlight(const QString& needle, bool bold, std::optional<Rgb> color,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive);

private:
    QList<StyledLine> m_lines;
};

} // namespace torvio
