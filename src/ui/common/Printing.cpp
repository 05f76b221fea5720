/*
 * Prints text documents, lines of text, grids and pictures. PrintService wraps each in choosing a
 * printer, or a PDF file after asking when no printer is installed, and in one check of the
 * outcome. Every command that gets past the choice ends in finished, which reports failure through
 * the Dialogs service and returns whether output was made. printDocument and fitLinesToPage shrink
 * fonts through the page-fit helpers before QTextDocument::print lays out the pages.
 */
#include "ui/common/Printing.h"

#include "ui/common/Dialogs.h"
#include "ui/common/GridPrinting.h"
#include "ui/common/PageFit.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

namespace torvio {

void printDocument(const QTextDocument& document, QPrinter& printer, const QTextCursor& selection,
                   bool wholeLines)
{
    // A null cursor and a cursor without a selection both mean the whole document.
    const bool whole = selection.isNull() || !selection.hasSelection();
    if (whole && !wholeLines) {
        // Without fitting, the caller's document prints directly; fitting changes fonts, so that
        // path works on a copy.
        document.print(&printer);
        return;
    }
    std::unique_ptr<QTextDocument> part;
    if (whole) {
        part.reset(document.clone());
    } else {
        part = std::make_unique<QTextDocument>();
        // The selection goes into a fresh document with the source's default font, so text without
        // its own font keeps the same font.
        part->setDefaultFont(document.defaultFont());
        QTextCursor(part.get()).insertFragment(selection.selection());
    }
    if (wholeLines)
        fitLinesToPageWidth(*part, printer);
    part->print(&printer);
}

void fitLinesToPage(QTextDocument& document, QPrinter& printer, double smallest)
{
    QFont font = document.defaultFont();
    const double size = font.pointSizeF();
    const double widest = widestLineOnPrinter(document, printer);
    // A line's width follows the font size.
    if (widest > 0 && size * printableWidth(printer) / widest < smallest)
        printer.setPageOrientation(QPageLayout::Landscape);
    // Fitting runs after the orientation is set, so where the page was turned it measures against
    // the landscape width.
    fitLinesToPageWidth(document, printer);
    font = document.defaultFont();
    // The floor wins over fitting, so at the smallest size a line can still be wider than the
    // page.
    if (font.pointSizeF() < smallest) {
        font.setPointSizeF(smallest);
        document.setDefaultFont(font);
    }
}

QString PrintService::noPrinterQuestion()
{
    return QStringLiteral(
        " Es ist kein Drucker eingerichtet. Soll stattdessen eine PDF-Datei geschrieben werden ? ");
}

QString PrintService::pdfFailedMessage(const QString& file)
{
    return QStringLiteral(" Es wurde nichts gedruckt: Die Datei %1 kann nicht geschrieben werden. ")
        .arg(QDir::toNativeSeparators(file));
}

QString PrintService::printerFailedMessage(const QString& printer)
{
    return QStringLiteral(" Es wurde nichts gedruckt: Der Drucker %1 nimmt den Auftrag nicht an. ")
        .arg(printer);
}

bool PrintService::printTextEdit(QTextEdit& edit, bool wholeLines)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QTextCursor selection = edit.textCursor();
    bool selectionOnly = false;
    // selectionOnly tells whether the dialog's print range was left on the selection.
    if (!m_dialogs.print(m_parent, printer, selection.hasSelection(), &selectionOnly))
        return false;
    printDocument(*edit.document(), printer, selectionOnly ? selection : QTextCursor(), wholeLines);
    // The selection is cleared once printing has run, whether or not it succeeded.
    QTextCursor cleared = edit.textCursor();
    cleared.clearSelection();
    edit.setTextCursor(cleared);
    return finished(printer, true);
}

bool PrintService::printLines(const QStringList& lines, const QFont& font)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!choosePrinterOrPdf(printer))
        return false;
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(lines.join(QLatin1Char('\n')));
    fitLinesToPage(document, printer, kSmallestLinePoints);
    document.print(&printer);
    return finished(printer, true);
}

bool PrintService::printGrid(const QTableWidget& grid, const GridPrintLayout& layout)
{
    QPrinter printer(QPrinter::HighResolution);
    // No print dialog opens; with any printer installed, the job goes to the printer a new
    // QPrinter starts with.
    if (QPrinterInfo::availablePrinters().isEmpty() && !choosePdfFile(printer))
        return false;
    // The grid printer returns 0 only when its painter did not start, and finished reports that
    // case.
    return finished(printer, torvio::printGrid(grid, printer, layout) > 0);
}

bool PrintService::printPicture(const std::function<void(QPainter&, const QRectF&)>& paint,
                                QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    if (!choosePrinterOrPdf(printer))
        return false;
    QPainter painter;
    // A painter that does not begin goes straight to finished, which reports the failure.
    if (!painter.begin(&printer))
        return finished(printer, false);
    // The painter's viewport, its whole paint area on the printer, is the rectangle handed to
    // paint.
    paint(painter, QRectF(painter.viewport()));
    painter.end();
    return finished(printer, true);
}

bool PrintService::choosePrinterOrPdf(QPrinter& printer)
{
    // The check runs on every call, so the PDF route depends on the printers present at that
    // moment.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return choosePdfFile(printer);
    return m_dialogs.print(m_parent, printer, false, nullptr);
}

bool PrintService::choosePdfFile(QPrinter& printer)
{
    if (!m_dialogs.question(m_parent, noPrinterQuestion()))
        return false;
    const QString file = m_dialogs.saveFile(m_parent, pdfTitle(),
                                            QDir::home().filePath(QStringLiteral("Druck.pdf")), pdfFilter());
    if (file.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
}

bool PrintService::finished(const QPrinter& printer, bool painted)
{
    // A painter that could not start leaves the printer in its error state
    // (QTextDocument::print then returns without a word); a PDF file must
    // also be there afterwards.
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    // A PDF counts as written only when the file holds at least one byte; QFileInfo gives size 0
    // for a missing file.
    if (painted && printer.printerState() != QPrinter::Error &&
        (!pdf || QFileInfo(printer.outputFileName()).size() > 0))
        return true;
    m_dialogs.message(m_parent,
                      pdf ? pdfFailedMessage(printer.outputFileName())
                          : printerFailedMessage(printer.printerName()),
                      MessageIcon::Stop);
    return false;
}

} // namespace torvio
