#include "ui/common/Printing.h"

#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace torvio {

void printDocument(const QTextDocument& document, QPrinter& printer, const QTextCursor& selection)
{
    if (selection.isNull() || !selection.hasSelection()) {
        document.print(&printer);
        return;
    }
    QTextDocument part;
    part.setDefaultFont(document.defaultFont());
    QTextCursor(&part).insertFragment(selection.selection());
    part.print(&printer);
}

} // namespace torvio
