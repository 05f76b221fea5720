/*
 * Edits a help QTextDocument in place. cutToTopic keeps one topic's section, removeMarkers strips
 * the section markers together with the lines they leave empty, and replaceAll fills in
 * placeholders without losing formatting. cutToTopic finds sections by their markers, so it has to
 * run before removeMarkers.
 */
#include "ui/misc/HelpDocument.h"

#include "appsupport/HelpText.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace torvio {

namespace {

void removeRange(QTextDocument& document, int from, int to)
{
    if (to <= from)
        return;
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

bool cutToTopic(QTextDocument& document, const QString& topic)
{
    // The blocks joined by "\n": each character at its document position.
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    const TopicRange range = topicRange(blocks.join(QLatin1Char('\n')), topic);
    // The tail is removed first, so removing the head cannot shift the position range.to points
    // at. characterCount() - 1 keeps the document's final paragraph separator.
    removeRange(document, int(range.to), document.characterCount() - 1);
    removeRange(document, 0, int(range.from));
    return range.found;
}

void removeMarkers(QTextDocument& document)
{
    static const QRegularExpression marker(QStringLiteral("\u00b0[^\u00b0_\n]*_"));
    QTextCursor cursor = document.find(marker);
    while (!cursor.isNull()) {
        cursor.removeSelectedText();
        // A line that held only the marker goes with it.
        if (cursor.block().text().trimmed().isEmpty() && document.blockCount() > 1) {
            cursor.select(QTextCursor::BlockUnderCursor);
            // In the first block there is no preceding separator for BlockUnderCursor to take, so
            // the empty line is removed together with the separator after it.
            if (!cursor.hasSelection() || cursor.selectionStart() == 0) {
                cursor.movePosition(QTextCursor::StartOfBlock);
                cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            }
            cursor.removeSelectedText();
        }
        cursor = document.find(marker, cursor.position());
    }
}

void replaceAll(QTextDocument& document, const QString& placeholder, const QString& text)
{
    if (placeholder.isEmpty())
        return;
    QTextCursor cursor = document.find(placeholder, 0, QTextDocument::FindCaseSensitively);
    while (!cursor.isNull()) {
        cursor.insertText(text);
        // The search continues after the inserted text, so replacement text that contains the
        // placeholder is not replaced again.
        cursor = document.find(placeholder, cursor.position(), QTextDocument::FindCaseSensitively);
    }
}

} // namespace torvio
