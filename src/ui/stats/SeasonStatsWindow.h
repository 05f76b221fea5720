#pragma once

#include "stats/season/SeasonStatResult.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
class QTreeWidget;

namespace torvio {

struct AppState;
class Dialogs;
class Settings;
struct SeasonStatDef;
class SeasonChartPanels;

// frmSaisStat: the statistics of the loaded season. Twelve buttons, one per
// statistic of the catalogue, and three panels at one place (a text box, a
// list, the placements grid), of which the statistic's own is shown under
// its caption. Every statistic is computed when its button is pressed; the
// window changes nothing in the season and keeps nothing between openings.
class SeasonStatsWindow : public QDialog
{
    Q_OBJECT
public:
    SeasonStatsWindow(AppState& state, Settings& settings, Dialogs& dialogs,
                      QWidget* parent = nullptr);

    // Performs the button of the statistic with that command name.
    void perform(const QString& command);

    // The kind of the statistic last chosen: 1 … 4 current runs, 7 placements, 8 leaders.
    int statArt() const { return m_statArt; }

    QPushButton* button(const QString& command) const;
    QStackedWidget* panels() const { return m_panels; }
    QGroupBox* textFrame() const { return m_textFrame; }
    QGroupBox* listFrame() const { return m_listFrame; }
    QGroupBox* placementsFrame() const { return m_placementsFrame; }
    // The caption of the panel shown.
    QString panelCaption() const;
    QTextEdit* textBox() const { return m_text; }
    QTreeWidget* listView() const { return m_list; }
    QComboBox* teamChooser() const { return m_chooser; }
    QTableWidget* placementGrid() const { return m_grid; }
    SeasonChartPanels* charts() const { return m_charts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void perform(const SeasonStatDef& def);
    // The club shown in the chooser, found by its long name; 0 for none.
    int chosenTeam() const;
    void showPanel(StatPanel panel, const QString& caption);
    void showList(const StatList& list);
    void showReport(const TextReport& report);
    void showGrid(const PlacementGrid& grid);
    void fitListColumns();

    AppState& m_state;
    Dialogs& m_dialogs;
    int m_statArt = 0;
    QStackedWidget* m_panels = nullptr;
    QGroupBox* m_textFrame = nullptr;
    QGroupBox* m_listFrame = nullptr;
    QGroupBox* m_placementsFrame = nullptr;
    QTextEdit* m_text = nullptr;
    QTreeWidget* m_list = nullptr;
    QComboBox* m_chooser = nullptr;
    QTableWidget* m_grid = nullptr;
    SeasonChartPanels* m_charts = nullptr;
};

} // namespace torvio
