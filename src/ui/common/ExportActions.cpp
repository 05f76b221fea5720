/*
 * Gives a window the two actions "Exportieren …" (Ctrl+E) and "Kopieren", both working on the
 * table the source function returns at the moment they are triggered. Export runs through
 * Dialogs::saveFile and writes the file in the format its extension names. Copy puts the table on
 * the clipboard as tab-separated text and as HTML. The helper functions derive the proposed file
 * name from the table's caption.
 */
#include "ui/common/ExportActions.h"

#include "season/TextFile.h"
#include "ui/common/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QRegularExpression>
#include <QWidget>

namespace torvio {

ExportActions::ExportActions(QWidget& window, Dialogs& dialogs, Source source)
    : QObject(&window), m_window(window), m_dialogs(dialogs), m_source(std::move(source))
{
    m_export = new QAction(QStringLiteral("Exportieren …"), &window);
    m_export->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_copy = new QAction(QStringLiteral("Kopieren"), &window);
    m_copy->setShortcut(QKeySequence::Copy);
    for (QAction* action : {m_export, m_copy}) {
        // The shortcuts act only while the focus is in this window or its children, so several
        // open windows do not claim the same keys.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        window.addAction(action);
    }
    // A dialog without a menu bar offers both on the right mouse button.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_export, &QAction::triggered, this, &ExportActions::exportTable);
    connect(m_copy, &QAction::triggered, this, &ExportActions::copyTable);
}

void ExportActions::exportTable()
{
    // The table is fetched anew each time, so it reflects what the window shows now.
    const ExportTable table = m_source();
    const QString path = m_dialogs.saveFile(&m_window, QStringLiteral(" Exportieren "),
                                            proposedExportPath(proposedExportName(table)),
                                            exportFilters());
    if (path.isEmpty())
        return;
    // The format follows the extension of the path, which saveFile has already completed from the
    // chosen filter.
    const WriteResult written = writeFileAtomically(path, exportBytes(table, exportFormatOfPath(path)));
    // A failed write is reported with its message; nothing is retried.
    if (!written)
        m_dialogs.message(&m_window, QLatin1Char(' ') + written.error().message + QLatin1Char(' '),
                          MessageIcon::Stop);
}

void ExportActions::copyTable()
{
    const ExportTable table = m_source();
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(toTsv(table));
    data->setHtml(toHtml(table, false));
    QApplication::clipboard()->setMimeData(data);
}

QString proposedExportName(const ExportTable& table)
{
    const QString name = fileNameOf(table.caption);
    // A caption that leaves no usable name proposes "Tabelle".
    return name.isEmpty() ? QStringLiteral("Tabelle") : name;
}

QString fileNameOf(const QString& text)
{
    // Each run of characters that file names forbid becomes one dash, and simplified trims and
    // collapses the spaces: "Tabelle 1: Tore/Spiel" gives "Tabelle 1- Tore-Spiel".
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|]+"));
    return QString(text).replace(forbidden, QStringLiteral("-")).simplified();
}

QString proposedExportPath(const QString& name)
{
    // The home folder is only the starting point; saveFile swaps it for the last folder saved to
    // when there is one.
    return QDir::home().filePath(name);
}

} // namespace torvio
