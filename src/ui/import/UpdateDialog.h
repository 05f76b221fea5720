#pragma once

#include "import/FootballTxt.h"
#include "import/NetSource.h"
#include "netupdate/Download.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace torvio {

struct AppState;
class DataFolder;
class Dialogs;
class Settings;

// Fetches the games of a season from a source on the net: the season, the
// source, a progress bar with the bytes received and "Abbrechen" at any
// time. Accepted once an answer has arrived and reads as that season's;
// every failure stays in the window with its reason, and nothing is kept.
class UpdateDialog : public QDialog
{
    Q_OBJECT
public:
    UpdateDialog(const AppState& state, const Settings& settings, QWidget* parent = nullptr,
                 DownloadRules rules = {});

    // The games fetched, after the dialog was accepted.
    const SourceSeason& source() const { return m_source; }
    NetSource chosenSource() const;

    QSpinBox* seasonBox() const { return m_season; }
    QComboBox* sourceBox() const { return m_sources; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* fetchButton() const { return m_fetch; }
    QPushButton* cancelButton() const { return m_cancel; }


private:
    void start();
    void cancelOrClose();
    void arrived();

    const Settings& m_settings;
    DownloadRules m_rules;
    Download* m_download = nullptr;
    QUrl m_url;
    SourceSeason m_source;
    QSpinBox* m_season = nullptr;
    QComboBox* m_sources = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_fetch = nullptr;
    QPushButton* m_cancel = nullptr;
};

// The base address of a source: the setting, else the source's own.
QString sourceBase(const Settings& settings, NetSource source);
// The source chosen last (OpenLigaDB at first).
NetSource chosenSourceSetting(const Settings& settings);

// The status line of the main window: "Stand: 13.12.2026 10:42, OpenLigaDB",
// or an empty text before the first update.
QString updateStand(const Settings& settings);

// The command "Aktuelle Ergebnisse holen …": fetches (the running season
// first), shows the import's report and writes once the user confirms;
// records when and from where in the settings, also when the source had
// nothing new. Returns the name of the season file written, or an empty text.
QString fetchResults(QWidget* parent, AppState& state, Settings& settings, Dialogs& dialogs);

// What the check at start found: the answer of a source that holds
// something new for a season ("9 neue Ergebnisse", or a season to create).
struct NewResults
{
    SourceSeason source;
    QString summary; // "9 neue Ergebnisse für 2025/26", "Neue Saison 2026/27"
};

// Shows the report of what the check at start found and writes as the user
// confirms (offerImport); records the time of the update after a write.
QString offerFound(QWidget* parent, AppState& state, Settings& settings, Dialogs& dialogs,
                   const NewResults& found);

// The seasons the check at start looks at: the running season, and the
// newest season file when it is an earlier season not yet complete.
QList<int> seasonsToCheck(const DataFolder& folder, int runningStartYear);

// With the setting "Beim Start nach neuen Ergebnissen sehen": fetches those
// seasons from the chosen source in the background. It never opens a window
// of its own: found gets what holds something new (the main window says so
// in its status line, and the user opens the report from there); a check
// that finds nothing new renews the time of the last update, and checked
// is called after every answer. Any failure passes silently.
void lookForNewResults(QObject* owner, const AppState& state, Settings& settings,
                       std::function<void(const NewResults&)> found,
                       std::function<void()> checked);

} // namespace torvio
