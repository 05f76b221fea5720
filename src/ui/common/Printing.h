#pragma once

#include <QPageLayout>
#include <QStringList>
#include <QTextCursor>

#include <functional>

class QFont;
class QPainter;
class QRectF;
class QPrinter;
class QTableWidget;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace torvio {

class Dialogs;
struct GridPrintLayout;

// Prints a document with its formatting to the printer (a real printer or a
// PDF file). With a selection, only the selected part is printed.
// With wholeLines, the fonts shrink where needed so that the widest line
// fits the page width (for fixed-width tables that must not wrap).
void printDocument(const QTextDocument& document, QPrinter& printer,
                   const QTextCursor& selection = QTextCursor(), bool wholeLines = false);

// Makes the widest line of a document in one font fit the page as
// printLines prints it: a smaller font, not below smallest points, or else
// landscape pages (where the font shrinks again, down to smallest points).
void fitLinesToPage(QTextDocument& document, QPrinter& printer, double smallest);

// The one way every window prints: it chooses the printer, prints and, when
// nothing could be printed (a PDF file that cannot be written, a printer
// that refuses the job), says so through the dialog service. Each command
// returns whether it printed; false also when the user cancelled.
class PrintService
{
public:
    PrintService(QWidget* parent, Dialogs& dialogs) : m_parent(parent), m_dialogs(dialogs) {}

    // The print command of a text box: the print dialog in portrait,
    // offering the selection (preset) when text is selected; then the
    // selection or the whole text is printed and the selection removed.
    bool printTextEdit(QTextEdit& edit, bool wholeLines = false);

    // Lines of text in one font, in portrait: the print dialog; where no
    // printer is installed, a PDF file instead. No line wraps: the font
    // shrinks to fit the widest line, down to kSmallestLinePoints; where
    // that is not enough the page turns to landscape.
    bool printLines(const QStringList& lines, const QFont& font);
    static constexpr double kSmallestLinePoints = 6;

    // A grid on landscape pages (printGrid) on the default printer; where no
    // printer is installed, a PDF file instead.
    bool printGrid(const QTableWidget& grid, const GridPrintLayout& layout);

    // A picture on one page (landscape unless asked otherwise), painted into
    // the page's rectangle: the print dialog; where no printer is installed,
    // a PDF file instead.
    bool printPicture(const std::function<void(QPainter&, const QRectF&)>& paint,
                      QPageLayout::Orientation orientation = QPageLayout::Landscape);

    static QString noPrinterQuestion();
    static QString pdfTitle() { return QStringLiteral(" Als PDF speichern "); }
    static QString pdfFilter() { return QStringLiteral("PDF-Datei (*.pdf)"); }
    // What the service says when nothing was printed.
    static QString pdfFailedMessage(const QString& file);
    static QString printerFailedMessage(const QString& printer);

private:
    // Where no printer is installed: asks whether to write a PDF file
    // instead and for its name (the dialog service adds ".pdf" where missing).
    bool choosePdfFile(QPrinter& printer);
    // The print dialog, or where no printer is installed a PDF file.
    bool choosePrinterOrPdf(QPrinter& printer);
    // Reports a job that printed nothing; returns whether it printed.
    bool finished(const QPrinter& printer, bool painted);

    QWidget* m_parent;
    Dialogs& m_dialogs;
};

} // namespace torvio
