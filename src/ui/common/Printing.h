#pragma once

#include <QTextCursor>

class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace torvio {

// Prints a document with its formatting to the printer (a real printer or a
// PDF file). With a selection, only the selected part is printed.
void printDocument(const QTextDocument& document, QPrinter& printer,
                   const QTextCursor& selection = QTextCursor());

class Dialogs;

// The print command of a text box: the print dialog in portrait, offering
// the selection (preset) when text is selected; then the selection or the
// whole text is printed and the selection removed. Nothing on Cancel.
void printTextEdit(QWidget* parent, Dialogs& dialogs, QTextEdit& edit);

} // namespace torvio
