#pragma once

#include <QTextCursor>

class QPrinter;
class QTextDocument;

namespace torvio {

// Prints a document with its formatting to the printer (a real printer or a
// PDF file). With a selection, only the selected part is printed.
void printDocument(const QTextDocument& document, QPrinter& printer,
                   const QTextCursor& selection = QTextCursor());

} // namespace torvio
