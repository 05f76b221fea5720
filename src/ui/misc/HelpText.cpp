/*
 * Text helpers for the help window: finding the help file, cutting a rich text document down to
 * one topic's section, picking the word under a position and filling in placeholders. cutToTopic
 * and replaceAll edit the document in place through cursors, so positions found before an edit are
 * stale after it.
 */
#include "ui/misc/HelpText.h"

#include <QDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace torvio {

QString helpFilePath(const QString& programFolder)
{
    // An empty folder would make QDir look in the current directory, so it means no file.
    if (programFolder.isEmpty())
        return {};
    const QDir folder(programFolder);
    const QStringList files = folder.entryList(QDir::Files);
    // The first entry in the listing's order whose name matches without regard to case wins.
    for (const QString& name : files) {
        if (name.compare(QStringLiteral("Torvio.rtf"), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

namespace {

void removeRange(QTextDocument& document, int from, int to)
{
    // An empty or reversed range removes nothing.
    if (to <= from)
        return;
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

bool isBlank(const QTextBlock& block)
{
    return block.text().trimmed().isEmpty();
}

} // namespace

bool cutToTopic(QTextDocument& document, const QString& topic)
{
    const QString marker = topic + QLatin1Char('_');
    const QTextCursor found = document.find(marker, 0);
    const int start = found.isNull() ? 0 : found.selectionStart();
    const QTextCursor end = document.find(QStringLiteral("°"), start);
    // The document's last character is its closing paragraph separator, which cannot be removed,
    // so every cut ends just before it.
    const int last = document.characterCount() - 1;
    // The tail goes first, because cutting the head first would shift the positions where start
    // and end were found. Example: with the marker at 40 and the next "°" at 90, characters 90 to
    // the end go, then 0 to 40.
    removeRange(document, end.isNull() ? last : end.selectionStart(), last);
    removeRange(document, 0, start);
    if (!found.isNull()) {
        // Once the head is cut, the marker stands at a new position near the top, so it is
        // searched for again rather than reused.
        const QTextCursor again = document.find(marker, 0);
        if (!again.isNull())
            removeRange(document, again.selectionStart(), again.selectionEnd());
    }
    // The marker and the "°" stand on lines of their own: drop what is left of them.
    while (document.blockCount() > 1 && isBlank(document.firstBlock())) {
        const QTextBlock first = document.firstBlock();
        // Removes the blank first block together with its paragraph separator.
        removeRange(document, first.position(), first.next().position());
    }
    while (document.blockCount() > 1 && isBlank(document.lastBlock())) {
        const QTextBlock lastBlock = document.lastBlock();
        // Removes from the end of the previous block's text, its separator included, to the end of
        // the last block, so the blank block merges away.
        removeRange(document, lastBlock.previous().position() + lastBlock.previous().length() - 1,
                    lastBlock.position() + lastBlock.length() - 1);
    }
    return !found.isNull();
}

namespace {

bool isWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return true;
    return QStringView(u"äöüÄÖÜß.:/@").contains(c);
}

} // namespace

QString wordAt(const QString& text, int position)
{
    // Positions out of range and positions on a non-word character give no word.
    if (position < 0 || position >= text.size() || !isWordCharacter(text.at(position)))
        return {};
    int from = position;
    while (from > 0 && isWordCharacter(text.at(from - 1)))
        --from;
    int to = position + 1;
    while (to < text.size() && isWordCharacter(text.at(to)))
        ++to;
    // Example: in "see a.b/c now", a position on "b" runs back to "a" and on to "c", giving
    // "a.b/c"; a lone "x" gives an empty string.
    return to - from > 1 ? text.mid(from, to - from) : QString();
}

void replaceAll(QTextDocument& document, const QString& placeholder, const QString& text)
{
    if (placeholder.isEmpty())
        return;
    QTextCursor cursor = document.find(placeholder, 0, QTextDocument::FindCaseSensitively);
    while (!cursor.isNull()) {
        cursor.insertText(text);
        // insertText replaces the found selection and leaves the cursor after the new text;
        // searching on from there means a text that itself holds the placeholder is not replaced
        // again.
        cursor = document.find(placeholder, cursor.position(), QTextDocument::FindCaseSensitively);
    }
}

} // namespace torvio
