/*
 * Turns a laid-out document into file bytes, either RTF or plain-text lines, each with a closing
 * CR LF, and hands them to writeFileAtomically. The format is chosen by a substring of the path,
 * not by its suffix.
 */
#include "standings/FixtureListExport.h"

#include "season/TextFile.h"
#include "text/RtfWriter.h"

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
    QByteArray bytes;
    // Both tests can hold, and then both forms are joined in one file. When neither holds, an
    // empty byte array is written.
    if (path.contains(QLatin1String(".rtf")))
        bytes += fixtureListRtf(document);
    if (path.contains(QLatin1String(".txt")))
        bytes += fixtureListPlainText(document);
    return writeFileAtomically(path, bytes);
}

} // namespace torvio
