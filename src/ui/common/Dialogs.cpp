/*
 * Implements the dialog interface with Qt's dialogs, together with the helpers around them. Each
 * dialog is parented to dialogAnchor, so it stands over a visible window. Dialogs::saveFile is the
 * shared save flow above the bare chooseSaveFile of the subclass: it remembers the last folder,
 * adds the filter's extension and asks before replacing a file. openFile and existingInAnyCase
 * make names that differ only in letter case match.
 */
#include "ui/common/Dialogs.h"

#include "ui/common/OpenDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace torvio {

namespace {
// Maps the program's message icons onto the four standard message box icons.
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
    // Reached only with a value outside the enum.
    return QMessageBox::Information;
}
} // namespace

QWidget* dialogAnchor(QWidget* parent)
{
    // The parent's top-level window is used, so a dialog opened from a child widget centres on the
    // whole window.
    if (parent && parent->window()->isVisible())
        return parent->window();
    QWidget* active = QApplication::activeWindow();
    // The active window is skipped when it is the parent itself, which has already failed the
    // visibility test above.
    if (active && active->isVisible() && active != parent)
        return active;
    return nullptr;
}

QString existingInAnyCase(const QString& path)
{
    const QFileInfo info(path);
    // An empty path or a folder never counts as a file.
    if (path.isEmpty() || info.isDir())
        return {};
    // An exact match needs no folder listing.
    if (info.isFile())
        return path;
    const QDir folder = info.dir();
    // Hidden files are listed too, so a hidden file can be found by its name.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        // The first name in the listing that matches in any letter case wins.
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

namespace {
// The extensions a filter names: "Rich-Text-Datei (*.rtf)" gives ".rtf".
QStringList extensionsOf(const QString& filter)
{
    // Captures the dot and the word characters after each "*", so "Bilder (*.png *.jpg)" gives
    // ".png" and ".jpg".
    static const QRegularExpression extension(QStringLiteral("\\*(\\.\\w+)"));
    QStringList found;
    for (auto it = extension.globalMatch(filter); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

bool endsInOneOf(const QString& name, const QStringList& extensions)
{
    // The extension is compared without letter case, so "Tabelle.PDF" counts as ending in ".pdf".
    return std::any_of(extensions.begin(), extensions.end(), [&name](const QString& e) {
        return name.endsWith(e, Qt::CaseInsensitive);
    });
}
} // namespace

QString withFilterExtension(const QString& path, const QString& filters, const QString& selected)
{
    // A name that already ends in any filter's extension is kept as it is, even when it belongs to
    // a filter other than the chosen one.
    if (path.isEmpty() || endsInOneOf(path, extensionsOf(filters)))
        return path;
    // value(0) is empty when the filter names no extension, and then the path comes back
    // unchanged.
    return path + extensionsOf(selected.isEmpty() ? filters : selected).value(0);
}

QString filterOfName(const QString& name, const QString& filters)
{
    // Filters are separated by ";;", as in Qt's file dialogs.
    const QStringList each = filters.split(QStringLiteral(";;"));
    for (const QString& filter : each) {
        if (endsInOneOf(name, extensionsOf(filter)))
            return filter;
    }
    // split always returns at least one item, so even empty filters give an answer.
    return each.first();
}

QString Dialogs::replaceQuestion(const QString& path)
{
    return QStringLiteral(" Die Datei  >>  %1  <<  existiert bereits ! Soll sie ersetzt werden ? ")
        .arg(QFileInfo(path).fileName());
}

QString Dialogs::saveFile(QWidget* parent, const QString& caption, const QString& proposed,
                          const QString& filters)
{
    QString offered = proposed;
    // Only the file name of proposed is kept; its folder gives way to the remembered one.
    if (!m_lastSaveFolder.isEmpty())
        offered = QDir(m_lastSaveFolder).filePath(QFileInfo(proposed).fileName());
    // The loop repeats until the user cancels, accepts a new name, or agrees to replace an
    // existing file.
    for (;;) {
        QString filter;
        const QString chosen = chooseSaveFile(parent, caption, offered, filters, &filter);
        if (chosen.isEmpty())
            return {};
        // The extension first, so that the question names the file that
        // will be written.
        const QString path = withFilterExtension(chosen, filters, filter);
        // The folder is remembered only when it exists, so a typed path into a missing folder does
        // not become the next starting point.
        if (QFileInfo(path).dir().exists())
            m_lastSaveFolder = QFileInfo(path).path();
        // No is preselected in the replace question, so Enter shows the dialog again instead of
        // overwriting.
        if (!QFileInfo::exists(path) ||
            question(parent, replaceQuestion(path), MessageIcon::Exclamation, false))
            return path;
        // The dialog opens again on the completed name, extension included.
        offered = path;
    }
}

void QtDialogs::message(QWidget* parent, const QString& text, MessageIcon icon)
{
    QMessageBox box(boxIcon(icon), title(), text, QMessageBox::Ok, dialogAnchor(parent));
    box.exec();
}

bool QtDialogs::question(QWidget* parent, const QString& text, MessageIcon icon,
                         bool yesPreselected)
{
    QMessageBox box(boxIcon(icon), title(), text, QMessageBox::Yes | QMessageBox::No,
                    dialogAnchor(parent));
    // Escape always answers No, whichever button is preselected.
    box.setDefaultButton(yesPreselected ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::questionWithCancel(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, dialogAnchor(parent));
    // The buttons are labelled in German explicitly, whatever language Qt's own texts are in.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    // Cancel, Escape and the close box all land in the default branch.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt,
                                        const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogAnchor(parent), title(), prompt,
                                               QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<int> QtDialogs::choose(QWidget* parent, const QString& prompt,
                                     const QStringList& items)
{
    bool ok = false;
    // The list starts at the first item and is not editable, so the answer is always one of items.
    const QString chosen = QInputDialog::getItem(dialogAnchor(parent), title(), prompt, items, 0,
                                                 false, &ok);
    if (!ok)
        return std::nullopt;
    // indexOf gives the first of equal texts, so with duplicate items the earlier index is
    // returned.
    return int(items.indexOf(chosen));
}

QString QtDialogs::openFile(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter)
{
    // Qt's dialog would refuse a typed name whose letter case differs from
    // the file's ("liga1991.92" for "Liga1991.92"): it takes any name, and a
    // name that exists in no letter case is reported here.
    QFileDialog dialog(dialogAnchor(parent), caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts names that do not exist as typed; the letter-case search below decides.
    dialog.setFileMode(QFileDialog::AnyFile);
    prepareFileDialog(dialog);
    // After the not-found message the same dialog is shown again, keeping its folder; only a
    // cancel ends the loop with an empty text.
    while (dialog.exec() == QDialog::Accepted) {
        const QString chosen = dialog.selectedFiles().value(0);
        const QString found = existingInAnyCase(chosen);
        if (!found.isEmpty())
            return found;
        // The message is parented to the file dialog so that it stands over it.
        message(&dialog,
                QStringLiteral(" Die Datei %1 wurde nicht gefunden. ")
                    .arg(QFileInfo(chosen).fileName()),
                MessageIcon::Exclamation);
    }
    return {};
}

QString QtDialogs::chooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                                  const QString& filters, QString* chosenFilter)
{
    QFileDialog dialog(dialogAnchor(parent), caption);
    prepareSaveDialog(dialog, proposed, filters);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

std::optional<QColor> QtDialogs::colour(QWidget* parent, const QColor& initial,
                                        const QString& caption)
{
    const QColor chosen = QColorDialog::getColor(initial, dialogAnchor(parent),
                                                 caption.isEmpty() ? title() : caption);
    // The colour dialog returns an invalid colour when cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> QtDialogs::font(QWidget* parent, const QFont& initial, const QString& caption)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, dialogAnchor(parent),
                                              caption.isEmpty() ? title() : caption);
    if (!ok)
        return std::nullopt;
    return chosen;
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer, bool selectionAvailable,
                      bool* printSelection)
{
    QPrintDialog dialog(&printer, dialogAnchor(parent));
    dialog.setWindowTitle(title());
    // The selection option is offered only when there is one, and is then preset as the print
    // range.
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
