/*
 * Shrinks the fonts of a text document until its widest unwrapped line fits the printer's
 * printable width. widestLineOnPrinter measures a clone laid out on the printer without wrapping,
 * and printableWidth subtracts the margins. fitLinesToPageWidth alternates these two with
 * scaleFonts for a few rounds.
 */
#include "ui/common/PageFit.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace torvio {

namespace {

void scaleFonts(QTextDocument& document, double factor)
{
    QFont base = document.defaultFont();
    // A default font without a point size, such as a pixel-sized one, is treated as 9 pt.
    const double baseSize = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    base.setPointSizeF(baseSize * factor);
    document.setDefaultFont(base);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            // Fragments with no positive point size follow the default font scaled above; each
            // sized fragment is scaled on its own.
            const double size = fragment.charFormat().font().pointSizeF();
            if (size <= 0)
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat sized;
            sized.setFontPointSize(size * factor);
            cursor.mergeCharFormat(sized);
        }
    }
}

} // namespace

double printableWidth(QPrinter& printer)
{
    // The margins QTextDocument::print gives a document without a page size.
    const double margin = (2 / 2.54) * printer.logicalDpiY();
    return printer.width() - 2 * margin;
}

double widestLineOnPrinter(const QTextDocument& document, QPrinter& printer)
{
    // Measures a clone, so the caller's layout, wrap mode and text width stay untouched.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    copy->setDefaultTextOption(option);
    // A text width of -1 lets each line run as long as its text.
    copy->setTextWidth(-1);
    copy->size(); // lays the document out
    double widest = 0;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
    }
    return widest;
}

void fitLinesToPageWidth(QTextDocument& document, QPrinter& printer)
{
    const double available = printableWidth(printer);
    // Font sizes are not continuous: shrink until the widest line fits.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const double widest = widestLineOnPrinter(document, printer);
        if (widest <= available || widest <= 0 || available <= 0)
            return;
        // The 0.99 leaves one percent of room; a widest line of 11 000 against 10 000 available
        // scales the fonts by 0.9.
        scaleFonts(document, available / widest * 0.99);
    }
}

} // namespace torvio
