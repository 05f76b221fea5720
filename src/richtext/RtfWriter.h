#pragma once

#include "richtext/RtfFormat.h"

#include <QByteArray>

class QTextDocument;

namespace torvio {

// Writes a document as Rich Text Format: text, fonts, sizes, bold, italic,
// underline (single, double, dotted, dashed, wavy), strike-through,
// superscript and subscript, text and highlight colours, hidden text,
// paragraphs with their indents, alignment and tab stops, the default tab
// distance, and the paper size and margins. The font table names real
// families with their kind and pitch as the document declares them, never
// an alias such as "Sans Serif" or "monospace" (a fixed-pitch alias is
// written as Courier New). Characters of Windows-1252 are written as \'xx,
// all others as \uN.
class RtfWriter
{
public:
    static QByteArray write(const QTextDocument& document, const RtfPage& page = {});
};

} // namespace torvio
