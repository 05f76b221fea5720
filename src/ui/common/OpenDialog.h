#pragma once

class QFileDialog;

namespace torvio {

// The program's own file dialog for opening, whatever the desktop offers:
// Qt's dialog (so that F1 reaches the help and the columns are ours), in
// the detail view, wide enough for its columns, with German dates
// ("13.12.2026 10:07") and sizes ("20,4 kB") whatever the machine's locale.
void prepareOpenDialog(QFileDialog& dialog);

} // namespace torvio
