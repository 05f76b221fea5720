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

    // The season a fetch starts with: the loaded one, else the one the date
    // says is running (from July on, the season starting this year).
    static int defaultStartYear(const AppState& state, const QDate& today);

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

// The status line of the main window: "Stand: 13.12.2026 10:42, OpenLigaDB",
// or an empty text before the first update.
QString updateStand(const Settings& settings);

// The command "Aktuelle Ergebnisse holen …": fetches, shows the import's
// report and writes once the user confirms; records when and from where in
// the settings. Returns the name of the season file written, or an empty text.
QString fetchResults(QWidget* parent, const AppState& state, Settings& settings, Dialogs& dialogs);

// With the setting "Beim Start nach neuen Ergebnissen sehen": fetches the
// loaded season from OpenLigaDB in the background and, only when the answer
// holds something new, offers the report as the command does; written gets
// the season file after a write. Any failure passes silently.
void lookForNewResults(QWidget* parent, const AppState& state, Settings& settings,
                       Dialogs& dialogs, std::function<void(const QString&)> written);

} // namespace torvio
