#pragma once

#include "season/Clock.h"
#include "stats/alltime/Evaluation.h"

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QSet>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace torvio {

struct AppState;
class Dialogs;
class FrozenEdges;
class ProportionalResize;
class AllTimeChartButton;
class Settings;

// frmGesamtStat, the all-time statistics: the catalogue of 49 kinds on the
// left, the evaluation of the chosen kind on the right. Every evaluation
// reads all season files afresh; the shared season is never touched.
class AllTimeWindow : public QDialog
{
    Q_OBJECT
public:
    AllTimeWindow(AppState& state, Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

    // The date the season range is computed from (today unless a test says
    // otherwise); recomputes the last season year.
    void setToday(const QDate& today);
    int lastYear() const { return m_lastYear; }

    // What a click on a catalogue entry does (positions 1 … 49).
    void chooseKind(int position);
    // cmdStart: computes the kind waiting for its team choice.
    void start();
    void print();

    const alltime::Evaluation& evaluation() const { return m_evaluation; }

    // How the window fetches the running season from the net (the main
    // window's "Aktuelle Ergebnisse holen …"): offered when its file is
    // missing, and on Ctrl+U; afterwards the shown kind is computed again.
    void setFetchRunningSeason(std::function<void()> fetch) { m_fetch = std::move(fetch); }
    void fetchRunningSeason();
    AllTimeChartButton* chartButton() const { return m_chart; }

private:
    void buildCatalogue(QWidget* frame);
    void buildEvaluation(QWidget* frame);
    void buildTeamChooser();
    void updateLastYear();
    void showTeamChooser(const alltime::CatalogueKind& kind);
    void teamClicked(QTreeWidgetItem* item);
    void showChosen();
    void run(const alltime::CatalogueKind& kind);
    void display(const alltime::CatalogueKind& kind, alltime::Evaluation evaluation);
    void showGrid(const alltime::EvaluationGrid& grid);
    alltime::EvaluationInput input() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    AppState& m_state;
    Dialogs& m_dialogs;
    QDate m_today = clock::today();
    int m_lastYear = 0;
    const alltime::CatalogueKind* m_kind = nullptr;
    alltime::Evaluation m_evaluation;
    alltime::ChosenTeams m_chosen;
    TeamRegister m_teams;
    ReadError m_registerError; // a damaged register stops every evaluation

    QTreeWidget* m_catalogue = nullptr;
    QCheckBox* m_includeCurrent = nullptr;
    QLabel* m_lastYearLabel = nullptr;
    QTreeWidget* m_list = nullptr;
    QTableWidget* m_grid = nullptr;
    FrozenEdges* m_gridEdges = nullptr; // the club column and the season row stay
    QCheckBox* m_markFavourite = nullptr;
    QComboBox* m_favourite = nullptr;
    QGroupBox* m_chooser = nullptr;
    QTreeWidget* m_teamList = nullptr;
    QGroupBox* m_pairing = nullptr;
    QLabel* m_home = nullptr;
    QLabel* m_against = nullptr;
    QLabel* m_away = nullptr;
    ProportionalResize* m_resize = nullptr;
    AllTimeChartButton* m_chart = nullptr;
    QColor m_chartBack; // the frames' colour, which the chart window takes
    std::function<void()> m_fetch;
    QSet<QString> m_said; // a missing season is said once per window, not for every kind
};

} // namespace torvio
