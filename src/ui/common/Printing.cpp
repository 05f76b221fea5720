#include "ui/common/Printing.h"

#include "ui/common/Dialogs.h"

#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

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

void printTextEdit(QWidget* parent, Dialogs& dialogs, QTextEdit& edit)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QTextCursor selection = edit.textCursor();
    bool selectionOnly = false;
    if (!dialogs.print(parent, printer, selection.hasSelection(), &selectionOnly))
        return;
    printDocument(*edit.document(), printer, selectionOnly ? selection : QTextCursor());
    QTextCursor cleared = edit.textCursor();
    cleared.clearSelection();
    edit.setTextCursor(cleared);
}

} // namespace torvio
