#include "ui/common/Printing.h"

#include "ui/common/Dialogs.h"
#include "ui/common/PageFit.h"

#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

namespace torvio {

void printDocument(const QTextDocument& document, QPrinter& printer, const QTextCursor& selection,
                   bool wholeLines)
{
    const bool whole = selection.isNull() || !selection.hasSelection();
    if (whole && !wholeLines) {
        document.print(&printer);
        return;
    }
    std::unique_ptr<QTextDocument> part;
    if (whole) {
        part.reset(document.clone());
    } else {
        part = std::make_unique<QTextDocument>();
        part->setDefaultFont(document.defaultFont());
        QTextCursor(part.get()).insertFragment(selection.selection());
    }
    if (wholeLines)
        fitLinesToPageWidth(*part, printer);
    part->print(&printer);
}

void printTextEdit(QWidget* parent, Dialogs& dialogs, QTextEdit& edit, bool wholeLines)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QTextCursor selection = edit.textCursor();
    bool selectionOnly = false;
    if (!dialogs.print(parent, printer, selection.hasSelection(), &selectionOnly))
        return;
    printDocument(*edit.document(), printer, selectionOnly ? selection : QTextCursor(), wholeLines);
    QTextCursor cleared = edit.textCursor();
    cleared.clearSelection();
    edit.setTextCursor(cleared);
}

} // namespace torvio
