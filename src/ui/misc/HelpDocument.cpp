#include "ui/misc/HelpDocument.h"

#include "appsupport/HelpText.h"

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
    removeRange(document, int(range.to), document.characterCount() - 1);
    removeRange(document, 0, int(range.from));
    return range.found;
}

void replaceAll(QTextDocument& document, const QString& placeholder, const QString& text)
{
    if (placeholder.isEmpty())
        return;
    QTextCursor cursor = document.find(placeholder, 0, QTextDocument::FindCaseSensitively);
    while (!cursor.isNull()) {
        cursor.insertText(text);
        cursor = document.find(placeholder, cursor.position(), QTextDocument::FindCaseSensitively);
    }
}

} // namespace torvio
