#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace torvio {

struct AppState;
class Dialogs;
class NotesTab;
class PairingTab;
class Settings;
class TeamsTab;

// frmSaisondateiEdit: edits the loaded season (mode "Edit") or creates a new
// one (mode "Neu"): the header fields, the clubs, pairings and dates, and the
// season notes. Works on the shared season; applying writes the season file.
class SeasonEditor : public QDialog
{
    Q_OBJECT
public:
    enum Tab
    {
        Teams = 0,
        Pairings = 1,
        Notes = 2
    };

    SeasonEditor(AppState& state, Settings& settings, Dialogs& dialogs, Tab tab,
                 QWidget* parent = nullptr);

    // Editing the loaded season, or a new season being set up.
    enum class Mode
    {
        Edit,
        New
    };
    Mode mode() const { return m_mode; }
    // Edits not yet written to the season file: any edit sets this state,
    // applying or discarding clears it.
    bool hasChanges() const;
    // Checks the header fields, writes the shown matchday into the season and
    // the season into its file. On a failure the user is told and every edit
    // stays.
    bool apply();
    void startNewSeason();
    // The button "Beenden" (and Escape): asks about changes and notes,
    // restores the season name of the opening, closes. Stays open when the
    // user wants to stay or a write failed.
    void closeWithButton();
    void reject() override;
    void declareCurrent();

    QLineEdit* startYearField() const { return m_year; }
    QLineEdit* teamCountField() const { return m_teams; }
    QLineEdit* pointsField() const { return m_points; }
    QLineEdit* relegatedField() const { return m_relegated; }
    QTabWidget* tabs() const { return m_tabs; }
    TeamsTab* teamsTab() const { return m_teamsTab; }
    PairingTab* pairingTab() const { return m_pairingTab; }
    NotesTab* notesTab() const { return m_notesTab; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* declareButton() const { return m_declare; }
    QStatusBar* statusLine() const { return m_status; }
    QLabel* seasonLabel() const { return m_seasonLabel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* buildHeader();
    void buildTabs();
    void connectEdits();
    void confirmField(QLineEdit* field);
    bool checkStartYear();
    void seasonFileCheck(int year);
    void loadExisting(const QString& name);
    void beginNewSeasonFile(const QString& name);
    void showHeader();
    void setFieldState(QLineEdit* field, bool ok);
    void revealNext(QLineEdit* field, QWidget* label);
    // The check a header field makes on Enter; failure gets its message.
    bool passesEnterRule(QLineEdit* field, QString* failure) const;
    void setChanged(bool changed);
    void updateApplyButton();
    // Why the edits cannot be applied now; empty when they can.
    QString whyNotApplicable() const;
    // Before the season on show is left (closing, "Neue Saison", and so
    // before another season is loaded): unapplied edits, then unsaved notes,
    // are kept or dropped as the user says. False when the user cancels or a
    // write failed: the window stays as it is, with every edit.
    bool settleChanges();

    AppState& m_state;
    Settings& m_settings;
    Dialogs& m_dialogs;
    Mode m_mode = Mode::Edit;
    QString m_openingName;
    QLabel* m_seasonLabel = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_teams = nullptr;
    QLineEdit* m_points = nullptr;
    QLineEdit* m_relegated = nullptr;
    QLabel* m_teamsLabel = nullptr;
    QLabel* m_pointsLabel = nullptr;
    QLabel* m_relegatedLabel = nullptr;
    QTabWidget* m_tabs = nullptr;
    TeamsTab* m_teamsTab = nullptr;
    PairingTab* m_pairingTab = nullptr;
    NotesTab* m_notesTab = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_declare = nullptr;
    QStatusBar* m_status = nullptr;
    bool m_changed = false;
};

} // namespace torvio
