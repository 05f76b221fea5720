#pragma once

#include "import/ClubNames.h"
#include "import/FootballTxt.h"
#include "import/SeasonImport.h"
#include "season/DataFolder.h"

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace torvio {

struct AppState;
class Dialogs;

// Shows what importing a result file would change in its season file (the
// report of torvio-cli import) and lets the user write it, or not. Values
// that differ from the season file are written only when the user ticks
// "überschreiben".
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    ImportDialog(const AppState& state, SourceSeason source, ClubNames names,
                 const ImportPlan& plan, QWidget* parent = nullptr);

    // The plan as the user chose it (with or without overwriting).
    const ImportPlan& plan() const { return m_plan; }

    QPlainTextEdit* report() const { return m_report; }
    QCheckBox* overwriteBox() const { return m_overwrite; }
    QPushButton* writeButton() const { return m_write; }

private:
    void replan();
    void showPlan();

    DataFolder m_folder;
    SourceSeason m_source;
    ClubNames m_names;
    ImportPlan m_plan;
    QPlainTextEdit* m_report = nullptr;
    QCheckBox* m_overwrite = nullptr;
    QPushButton* m_write = nullptr;
};

// The command "Ergebnisse importieren …": asks for a result file, shows what
// importing it would change and writes the season file once the user
// confirms. Returns the name of the season file written, or an empty text.
QString importResults(QWidget* parent, const AppState& state, Dialogs& dialogs);

// Plans the games of a source against the data folder, shows the report and
// writes the season file (and its carry-over file) once the user confirms.
// Returns the name of the season file written, or an empty text.
QString offerImport(QWidget* parent, const AppState& state, Dialogs& dialogs, SourceSeason source);

} // namespace torvio
