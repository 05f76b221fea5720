#pragma once

#include "text/Outcome.h"
#include "richtext/RtfFormat.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace torvio {

// Reads the Rich Text Format that RtfWriter writes, and what word processors
// write, into a document: text, fonts, sizes, bold, italic, underline (double
// underline shows as single and is written back as double), strike-through,
// superscript and subscript, text and highlight colours, paragraphs with
// their indents, alignment and tab stops, the default tab distance, line
// breaks and tabs. List items keep their marker ("•", "1.") as text; an
// empty list number (a tab alone) is left out. A table row becomes one
// paragraph with its cells separated by tabs at the cell borders. Hidden
// text stays in the document without showing (see RtfFormat.h).
// Unknown control words are passed over and unknown destinations ({\*…},
// pictures, style sheets, document info) skipped whole. Works without
// recursion, so deeply nested groups cannot exhaust the stack.
class RtfReader
{
public:
    // The paper and margins the document names (A4 where it names none), or
    // an error when the bytes are not RTF or nest too deep; file only names
    // the source in the error.
    static ReadResult<RtfPage> read(const QByteArray& rtf, QTextDocument& document,
                                    const QString& file = {});
};

} // namespace torvio
