/*
 * Finds the program's help file and works on its text: topicRange cuts out the span that belongs
 * to a topic, and wordAt takes the word under a position.
 */
#include "appsupport/HelpText.h"

#include <QDir>

namespace torvio {

// Compares names case-insensitively, so "torvio.RTF" is found as well; an empty folder name gives
// an empty path.
QString helpFilePath(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return {};
    const QDir folder(programFolder);
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString& name : files) {
        if (name.compare(QStringLiteral("Torvio.rtf"), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

TopicRange topicRange(const QString& text, const QString& topic)
{
    // Topic "Tabelle" is marked by "Tabelle_" anywhere in the text, ignoring case; without a
    // marker, found is false and the range starts at 0.
    const QString marker = topic + QLatin1Char('_');
    const qsizetype found = text.indexOf(marker, 0, Qt::CaseInsensitive);
    TopicRange range;
    range.found = found >= 0;
    range.from = range.found ? found + marker.size() : 0;
    // The range ends before the first "°" after its start, or at the end of the text when there is
    // none.
    const qsizetype end = text.indexOf(QStringLiteral("°"), range.from);
    range.to = end < 0 ? text.size() : end;
    // The marker and the "°" stand on lines of their own: drop what is left of them.
    auto blank = [&](qsizetype from, qsizetype to) {
        return QStringView(text).mid(from, to - from).trimmed().isEmpty();
    };
    // Skips whole blank lines at the front, such as the rest of the marker's line.
    for (;;) {
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), range.from);
        if (lineEnd < 0 || lineEnd >= range.to || !blank(range.from, lineEnd))
            break;
        range.from = lineEnd + 1;
    }
    // Drops blank lines at the end, such as the one before "°", and stops when the range is empty.
    for (;;) {
        const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), range.to - 1);
        if (lineStart < range.from || range.to == range.from || !blank(lineStart + 1, range.to))
            break;
        range.to = lineStart;
    }
    return range;
}

namespace {

bool isWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return true;
    // Umlauts, ß and the characters . : / @ count as word characters besides ASCII letters and
    // digits.
    return QStringView(u"äöüÄÖÜß.:/@").contains(c);
}

} // namespace

QString wordAt(const QString& text, int position)
{
    if (position < 0 || position >= text.size() || !isWordCharacter(text.at(position)))
        return {};
    int from = position;
    while (from > 0 && isWordCharacter(text.at(from - 1)))
        --from;
    int to = position + 1;
    while (to < text.size() && isWordCharacter(text.at(to)))
        ++to;
    // A run of a single character does not count as a word and gives an empty string.
    return to - from > 1 ? text.mid(from, to - from) : QString();
}

} // namespace torvio
