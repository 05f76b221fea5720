/*
 * Checks that the bytes start like RTF, empties the document, feeds every token to one
 * RtfDocumentBuilder and returns the page it collected.
 */
#include "richtext/RtfReader.h"

#include "richtext/RtfDocumentBuilder.h"
#include "text/RtfTokenizer.h"

#include <QTextDocument>

namespace torvio {

ReadResult<RtfPage> RtfReader::read(const QByteArray& rtf, QTextDocument& document,
                                    const QString& file)
{
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return ReadError{file, 0, QStringLiteral("Keine RTF-Datei")};
    document.clear();
    // a file without \deftab has the tab stops of any new document
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(-1);
    document.setDefaultTextOption(option);
    RtfDocumentBuilder builder(document);
    RtfTokenizer tokens(rtf);
    for (RtfToken token = tokens.next(); token.kind != RtfToken::End; token = tokens.next()) {
        // The document keeps what was built before the brace that nested too deep.
        if (!builder.take(token))
            return ReadError{file, token.line, QStringLiteral("Zu tief verschachtelt")};
    }
    builder.finish();
    return builder.page();
}

} // namespace torvio
