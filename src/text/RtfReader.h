#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace torvio {

// Reads the Rich Text Format that RtfWriter writes, and what common word
// processors write, into a document: text, fonts, sizes, bold, italic,
// underline, strike-through, colours, paragraphs, line breaks and tabs.
// Unknown control words are passed over and unknown destinations ({\*…},
// pictures, style sheets, document info) skipped whole. Works without
// recursion, so deeply nested groups cannot exhaust the stack.
class RtfReader
{
public:
    // False, with errorString() set, when the bytes are not RTF at all.
    bool read(const QByteArray& rtf, QTextDocument& document);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace torvio
