#pragma once

#include "export/ExportTable.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace torvio {

class Dialogs;

// "Exportieren …" (Ctrl+E) and copying (Ctrl+C) of the table a window
// shows. The window hands over a function that returns the table as it is
// shown at that moment. Exporting asks for a file through the save dialog,
// whose filter sets the format; copying puts the table on the clipboard as
// tab-separated text and as HTML, so that a spreadsheet or a word processor
// pastes a table.
class ExportActions : public QObject
{
    Q_OBJECT
public:
    using Source = std::function<ExportTable()>;

    // Adds both actions to window, active while the window (or a child) has
    // the focus, and to its context menu.
    ExportActions(QWidget& window, Dialogs& dialogs, Source source);

    QAction* exportAction() const { return m_export; }
    QAction* copyAction() const { return m_copy; }

    void exportTable();
    void copyTable();

private:
    QWidget& m_window;
    Dialogs& m_dialogs;
    Source m_source;
    QAction* m_export = nullptr;
    QAction* m_copy = nullptr;
};

// The file name a save dialog proposes for a table: its caption without the
// characters file names do not take.
QString proposedExportName(const ExportTable& table);
// A text as a file name: the characters file names do not take replaced.
QString fileNameOf(const QString& text);
// Where a save dialog for an export (a table, a chart) opens: the name in
// the folder exports go to.
QString proposedExportPath(const QString& name);

} // namespace torvio
