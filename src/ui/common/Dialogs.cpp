#include "ui/common/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace torvio {

namespace {
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::Information;
}
} // namespace

void QtDialogs::message(QWidget* parent, const QString& text, MessageIcon icon)
{
    QMessageBox box(boxIcon(icon), title(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::question(QWidget* parent, const QString& text, MessageIcon icon,
                         bool yesPreselected)
{
    QMessageBox box(boxIcon(icon), title(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(yesPreselected ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt,
                                        const QString& initial)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title(), prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogs::openFile(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtDialogs::saveFile(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

std::optional<QColor> QtDialogs::colour(QWidget* parent, const QColor& initial,
                                        const QString& caption)
{
    const QColor chosen =
        QColorDialog::getColor(initial, parent, caption.isEmpty() ? title() : caption);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> QtDialogs::font(QWidget* parent, const QFont& initial, const QString& caption)
{
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, initial, parent, caption.isEmpty() ? title() : caption);
    if (!ok)
        return std::nullopt;
    return chosen;
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer, bool selectionAvailable,
                      bool* printSelection)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionAvailable);
    if (selectionAvailable)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printSelection)
        *printSelection = selectionAvailable && dialog.printRange() == QAbstractPrintDialog::Selection;
    return true;
}

} // namespace torvio
