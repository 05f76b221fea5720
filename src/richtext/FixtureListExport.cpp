/*
 * Turns the shown fixture list into the bytes of an export file, either RTF or plain text, and
 * writes them to a path whose ending picks the form; both forms end with one more CR LF after
 * their content.
 */
#include "richtext/FixtureListExport.h"

#include "richtext/RtfWriter.h"
#include "season/TextFile.h"

#include <QTextDocument>

namespace torvio {

QByteArray fixtureListRtf(const QTextDocument& document)
{
    return RtfWriter::write(document) + "\r\n";
}

QByteArray fixtureListPlainText(const QTextDocument& document)
{
    return encodeLines(document.toPlainText().split(QLatin1Char('\n'))) + "\r\n";
}

WriteResult exportFixtureList(const QString& path, const QTextDocument& document)
{
    // The extension at the end of the name decides; "x.rtf.txt" is text.
    if (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return writeFileAtomically(path, fixtureListRtf(document));
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return writeFileAtomically(path, fixtureListPlainText(document));
    // A name with neither ending writes nothing and reports the path with the reason.
    return WriteError{path, QStringLiteral("Dateiname ohne .rtf oder .txt")};
}

} // namespace torvio
