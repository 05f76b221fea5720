#pragma once

#include <QTextCursor>

class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace torvio {

// Prints a document with its formatting to the printer (a real printer or a
// PDF file). With a selection, only the selected part is printed.
// With wholeLines, the fonts shrink where needed so that the widest line
// fits the page width (for fixed-width tables that must not wrap).
void printDocument(const QTextDocument& document, QPrinter& printer,
                   const QTextCursor& selection = QTextCursor(), bool wholeLines = false);

class Dialogs;

// The print command of a text box: the print dialog in portrait, offering
// the selection (preset) when text is selected; then the selection or the
// whole text is printed and the selection removed. Nothing on Cancel.
void printTextEdit(QWidget* parent, Dialogs& dialogs, QTextEdit& edit, bool wholeLines = false);

} // namespace torvio
