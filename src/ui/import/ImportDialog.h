#pragma once

#include "import/ClubNames.h"
#include "import/FootballTxt.h"
#include "import/SeasonImport.h"
#include "season/DataFolder.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace torvio {

struct AppState;
class Dialogs;

// Shows what importing a result file or an answer from the net would change
// in its season file (the report of torvio-cli import) and lets the user
// write it, or not. Every new result and date is written; each value that
// differs from the season file is listed with a box: ticked, the source's
// value is taken, else the file keeps its own.
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    ImportDialog(const AppState& state, SourceSeason source, ClubNames names,
                 const ImportOptions& options, const ImportPlan& plan,
                 QWidget* parent = nullptr);

    // The plan as the user chose it.
    const ImportPlan& plan() const { return m_plan; }
    // The message of a new plan that could not be made; empty when all is well.
    const QString& planError() const { return m_planError; }

    QPlainTextEdit* report() const { return m_report; }
    QListWidget* differenceList() const { return m_differences; }
    QCheckBox* takeAllBox() const { return m_takeAll; }
    QPushButton* writeButton() const { return m_write; }

private:
    void replan();
    void showPlan();

    DataFolder m_folder;
    SourceSeason m_source;
    ClubNames m_names;
    ImportOptions m_options;
    ImportPlan m_plan;
    QString m_planError;
    QPlainTextEdit* m_report = nullptr;
    QListWidget* m_differences = nullptr;
    QCheckBox* m_takeAll = nullptr;
    QPushButton* m_write = nullptr;
    bool m_filling = false;
};

// The command "Ergebnisse importieren …": asks for a result file, shows what
// importing it would change and writes the season file once the user
// confirms. Returns the name of the season file written, or an empty text.
QString importResults(QWidget* parent, AppState& state, Dialogs& dialogs);

// Plans the games of a source against the data folder (asking about clubs
// the name table does not know), shows the report and writes the season
// file (and its carry-over file) once the user confirms and every open
// window has settled its edits. Returns the name of the season file
// written, or an empty text.
QString offerImport(QWidget* parent, AppState& state, Dialogs& dialogs, SourceSeason source);

} // namespace torvio
