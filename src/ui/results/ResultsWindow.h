#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace torvio {

struct AppState;
class Dialogs;
class Settings;

// frmErgebnisse: the results of a matchday, all games of one club and the
// cross table, on three tabs. Leaves the season as it is; on opening it
// reads the colours VGColor and HGColor from the settings into the shared
// state.
class ResultsWindow : public QDialog
{
    Q_OBJECT
public:
    enum Tab { Matchdays = 0, Team = 1, CrossTable = 2 };

    ResultsWindow(AppState& state, Settings& settings, Dialogs& dialogs, Tab tab,
                  QWidget* parent = nullptr);

    void fillMatchday(int matchday);
    // Appends the games of club team up to the first undated matchday.
    void showTeamResults(int team);
    void printCrossTable();

    QTabWidget* tabs() const { return m_tabs; }
    QTreeWidget* matchdayView() const { return m_matchdayView; }
    QTreeWidget* teamView() const { return m_teamView; }
    QComboBox* teamChooser() const { return m_chooser; }
    QTableWidget* crossTable() const { return m_grid; }
    QSlider* slider() const { return m_slider; }
    QSpinBox* upDown() const { return m_upDown; }
    QPushButton* printButton() const { return m_print; }
    QLabel* numberLabel() const { return m_number; }
    QLabel* dateLabel() const { return m_date; }
    QLabel* weekdayLabel() const { return m_weekday; }

private:
    // What the screen leaves for the window.
    QSize screenRoom() const;
    QWidget* buildMatchdayTab();
    QWidget* buildTeamTab();
    QWidget* buildCrossTableTab();
    void fillCrossTable();

    AppState& m_state;
    Dialogs& m_dialogs;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_matchdayView = nullptr;
    QTreeWidget* m_teamView = nullptr;
    QComboBox* m_chooser = nullptr;
    QTableWidget* m_grid = nullptr;
    QSlider* m_slider = nullptr;
    QSpinBox* m_upDown = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_weekday = nullptr;
};

} // namespace torvio
