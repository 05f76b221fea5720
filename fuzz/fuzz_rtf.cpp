#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdlib>

using namespace torvio;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts for QTextDocument
    return 0;
}

// The texts of the hidden runs, in order.
static QStringList hiddenRuns(const QTextDocument& doc)
{
    QStringList runs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (isHiddenText(it.fragment().charFormat()))
                for (int i = 0; i < it.fragment().length(); ++i)
                    runs.append(hiddenText(it.fragment().charFormat()));
    return runs;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    const ReadResult<RtfPage> read = RtfReader::read(bytes, doc);
    if (!read) {
        if (read.error().message.isEmpty())
            std::abort();
        return 0;
    }
    // What the program writes reads back to the same text (hidden runs
    // included), page and tab distance, and is written again byte for byte.
    const QByteArray written = RtfWriter::write(doc, *read);
    QTextDocument again;
    const ReadResult<RtfPage> back = RtfReader::read(written, again);
    if (!back || *back != *read || again.toPlainText() != doc.toPlainText() ||
        hiddenRuns(again) != hiddenRuns(doc) ||
        tabStopDistance(again) != tabStopDistance(doc))
        std::abort();
    if (RtfWriter::write(again, *back) != written)
        std::abort();
    return 0;
}
