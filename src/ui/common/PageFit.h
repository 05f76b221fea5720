#pragma once

class QPrinter;
class QTextDocument;

namespace torvio {

// Scales every font of a document of fixed-width lines so that its widest
// line fits between the margins of the printer's page as
// QTextDocument::print lays it out (2 cm on each side); a document that fits
// already stays as it is. The lines then print whole, neither cut nor wrapped.
void fitLinesToPageWidth(QTextDocument& document, QPrinter& printer);

// The width of the document's widest line laid out without wrapping on the
// printer, in the printer's device pixels, and the width the page offers.
double widestLineOnPrinter(const QTextDocument& document, QPrinter& printer);
double printableWidth(QPrinter& printer);

} // namespace torvio
