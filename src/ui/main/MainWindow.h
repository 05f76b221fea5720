#pragma once

#include "ui/import/UpdateDialog.h"
#include "ui/main/MainPage.h"

#include <QMainWindow>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace torvio {

struct AppState;
class Dialogs;
class FormCurvePage;
class OverallTablePage;
class PlanPage;
class SeasonCaption;
class Settings;
class VenuePage;

// frmStart, the program's main window: the tables of the loaded season on
// five tabs, matchday and season navigation, and the commands that open
// every other window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(AppState& state, Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

    // Reads the settings, loads the season startSeason() names (the one the
    // user fixed, else the newest on file, then stored as the program's
    // choice) and shows its latest table. A season file that cannot be read
    // is reported and the window starts with an empty season.
    void startUp();

    // Computes the home, away and overall tables up to the shown matchday and
    // fills every tab.
    void refresh();

    void stepBack();
    void stepForward();
    void showCurrentTable();
    void showBestAttack();
    void showBestDefence();
    void previousSeason();
    void nextSeason();
    void openSeasonFile();
    void toggleLastPlacement();
    void openResultsEntry();
    void openTipRound();
    void openEditor(int tab); // 0 clubs, 2 season notes
    void openResults(int tab); // 0 matchdays, 1 a club's games, 2 cross table
    void openFixtureList();
    void openSeasonStats();
    void openSettings();
    void openHelp(); // the whole help file
    void openInfo();
    void openAllTimeStatistics(); // never touches the loaded season
    // "Letzte Änderung rückgängig …": names the last change of a file in the
    // data folder and, once confirmed, puts back the version before it.
    void undoLastChange();
    // The report of what the check at start found, opened from the status line.
    void showFoundResults();

    // The pages, up to date with the shown tables.
    MainPage* page(MainTab tab) const;
    OverallTablePage* overallPage() const;
    VenuePage* homePage() const;
    VenuePage* awayPage() const;
    FormCurvePage* formPage() const;
    PlanPage* planPage() const;
    QTabWidget* tabs() const { return m_tabs; }
    QLabel* seasonCaption() const;
    // The status line: "Stand: 13.12.2026 10:42, OpenLigaDB" and, after a
    // check at start that found something, a link to its report.
    QLabel* standLabel() const { return m_stand; }

private:
    // The regions of the window, top to bottom, built once by the constructor.
    void buildButtons(QWidget* central);
    QHBoxLayout* buildSeasonRow();
    QTabWidget* buildTabs();
    void buildMenu();
    void applyColours();
    void applyTabFont();
    void goToSeason(const QString& candidate);
    bool load(const QString& fileName);
    // Commands on a season say so when none is loaded.
    bool requireSeason();
    // After a window that changed the season file: reload, show the latest
    // matchday, refresh.
    void reloadAfterEditing();
    // After an update, import or undo wrote fileName: show it at its last
    // played matchday.
    void showWritten(const QString& fileName);
    void showStand();

    AppState& m_state;
    Settings& m_settings;
    Dialogs& m_dialogs;

    // The tables every tab shows, computed once per refresh.
    ShownTables m_tables;
    QTabWidget* m_tabs = nullptr;
    QList<MainPage*> m_pages; // in the order of MainTab
    // A refresh shows the tables on the page in view; the others show them
    // when they come into view or are asked for, so that the start draws
    // only what is seen.
    mutable QList<MainPage*> m_stalePages;
    void bringUpToDate(MainPage* page) const;
    OverallTablePage* m_overall = nullptr;
    VenuePage* m_home = nullptr;
    VenuePage* m_away = nullptr;
    FormCurvePage* m_form = nullptr;
    PlanPage* m_plan = nullptr;
    SeasonCaption* m_seasonCaption = nullptr;
    QWidget* m_buttonRow = nullptr;
    QLabel* m_stand = nullptr;
    QList<NewResults> m_found; // what the check at start found, not yet shown
};

} // namespace torvio
