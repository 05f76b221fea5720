#pragma once

#include <QByteArray>

class QTextDocument;

namespace torvio {

// Writes a document as Rich Text Format: text, fonts, sizes, bold, italic,
// underline, strike-through, colours, paragraphs with their left indent and
// tabs. Characters of Windows-1252 are written as \'xx, all others as \uN.
class RtfWriter
{
public:
    static QByteArray write(const QTextDocument& document);
};

} // namespace torvio
