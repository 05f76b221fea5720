#pragma once

class QFileDialog;
class QString;

namespace torvio {

// The program's own file dialog for opening and saving, whatever the
// desktop offers: Qt's dialog (so that F1 reaches the help and the columns
// are ours), in the detail view, wide enough for its columns, with German
// dates ("13.12.2026 10:07") and sizes ("20,4 kB") whatever the machine's
// locale.
void prepareFileDialog(QFileDialog& dialog);

// The same dialog for saving: in the folder of proposed with its name
// filled in and the filter of its extension chosen. It asks nothing about
// existing files; Dialogs::saveFile does, once the extension is added.
void prepareSaveDialog(QFileDialog& dialog, const QString& proposed, const QString& filters);

} // namespace torvio
