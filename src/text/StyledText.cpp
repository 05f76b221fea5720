/*
 * Keeps a report as lines of styled runs. addLine appends a line of one run; StyledLine::text and
 * plainLines join the run texts and drop their styles. highlight rewrites every line's runs in
 * place by splitting them around matches.
 */
#include "text/StyledText.h"

namespace torvio {

bool isDarkColour(Rgb colour)
{
    // Pure red (255, 0, 0) weighs 76.2 and counts as dark; pure green (0, 255, 0) weighs 149.9 and
    // does not.
    const double brightness = 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue;
    return brightness < 140;
}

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

void StyledText::highlight(const QString& needle, bool bold, std::optional<Rgb> color,
                           Qt::CaseSensitivity cs)
{
    if (needle.isEmpty())
        return;
    for (StyledLine& line : m_lines) {
        QList<TextRun> split;
        for (const TextRun& run : line.runs) {
            qsizetype from = 0;
            qsizetype at;
            // Matches are sought inside one run only, so a needle that spans two runs is not
            // found. The search goes on after each match, so matches never overlap: "aaa" with
            // "aa" gives one match and a trailing "a".
            while ((at = run.text.indexOf(needle, from, cs)) >= 0) {
                if (at > from)
                    split.append(TextRun{run.text.mid(from, at - from), run.style});
                TextStyle marked = run.style;
                marked.bold = bold;
                // The colour is replaced even by none, which turns a matched run back to the
                // default colour; italic and the other flags are kept.
                marked.color = color;
                split.append(TextRun{run.text.mid(at, needle.size()), marked});
                from = at + needle.size();
            }
            // Empty remainders are not appended, so runs that were empty disappear from every
            // line.
            if (from < run.text.size())
                split.append(TextRun{run.text.mid(from), run.style});
        }
        line.runs = split;
    }
}

} // namespace torvio
