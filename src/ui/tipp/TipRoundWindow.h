#pragma once

#include "tipp/TipRound.h"
#include "ui/common/AppState.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace torvio {

class Dialogs;
class Settings;
struct ExportTable;

// The Tipprunde of the loaded season. On the tab "Spieltag" a grid of the
// chosen matchday's games with a tip column per player, typed like results
// entry, the results where known and each tip's points beside it; on the
// tab "Stand" the standings after any matchday and the points of each
// matchday. Every figure is computed from the season's results whenever it
// is shown; the window keeps only the tips (and the players) in the
// round's file.
class TipRoundWindow : public QDialog
{
    Q_OBJECT
public:
    TipRoundWindow(AppState& state, const Settings& settings, Dialogs& dialogs, TipRound round,
                   QWidget* parent = nullptr);
    ~TipRoundWindow() override;

    const TipRound& round() const { return m_round; }
    int shownMatchday() const { return m_matchday; }
    bool hasChanges() const;
    // Writes the tips of the shown matchday that the user changed into the
    // round as its file holds it now; on a failed write the user is told and
    // the window stays changed.
    bool apply();
    void showMatchday(int matchday);
    void showStandings(int last);
    // The round with the tips the grid shows, applied or not.
    TipRound shownRound() const;

    // Each asks first where something is changed or lost, then writes.
    void addPlayer();
    void renamePlayer();
    void removePlayer();
    void setRule(TipRule rule);
    void printSheet();
    void printStandings();
    ExportTable shownExport() const; // the table of the shown tab

    QTableWidget* grid() const { return m_grid; }
    QComboBox* matchdayChoice() const { return m_matchdayChoice; }
    QTabWidget* tabs() const { return m_tabs; }
    QTableWidget* standingsList() const { return m_standings; }
    QTableWidget* matchdayPoints() const { return m_points; }
    QSpinBox* standingsTo() const { return m_standingsTo; }
    QPushButton* applyButton() const { return m_apply; }
    QLabel* matchdayCaption() const { return m_matchdayCaption; }
    QLabel* standingsCaption() const { return m_standingsCaption; }

    // Closing asks about unapplied tips once; stays open when the user
    // cancels or the file could not be written.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildMatchdayTab();
    QWidget* buildStandingsTab();
    void setChanged(bool changed);
    int playerOfColumn(int column) const; // -1 for a column that takes no tips
    int tipColumn(int player) const { return 3 + 2 * player; }
    int gameRows() const { return int(m_games.size()); }
    void currentCellChanged(int row, int column, int previousRow, int previousColumn);
    bool checkCell(int row, int column);
    void moveOn(int row, int column);
    // Results, points and the matchday's totals anew, the typed tips kept.
    void refreshPoints();
    void stepTo(int matchday);
    bool settleChanges();
    // The player a rename or removal is for, chosen after unapplied tips
    // are settled; nullopt when there is none or the user cancels.
    std::optional<QString> choosePlayer(const QString& prompt);
    // The round as its file holds it now; nullopt (reported) when it
    // cannot be read.
    std::optional<TipRound> roundOnFile();
    bool save(const TipRound& round);

    AppState& m_state;
    Dialogs& m_dialogs;
    TipRound m_round; // as last read or written
    int m_matchday = 1;
    std::vector<std::pair<QString, QString>> m_games; // the shown games' clubs, by short name
    std::vector<QStringList> m_shownTips;              // their tips as the round had them
    QTabWidget* m_tabs = nullptr;
    QTableWidget* m_grid = nullptr;
    QComboBox* m_matchdayChoice = nullptr;
    QComboBox* m_rule = nullptr;
    QLabel* m_matchdayCaption = nullptr;
    QLabel* m_standingsCaption = nullptr;
    QTableWidget* m_standings = nullptr;
    QTableWidget* m_points = nullptr;
    QSpinBox* m_standingsTo = nullptr;
    QPushButton* m_apply = nullptr;
    std::unique_ptr<SeasonWindowRegistration> m_registration;
    bool m_filling = false;
    bool m_asking = false;
};

// Opens the Tipprunde of the shared season over parent. A Tipps file that
// cannot be read is reported, and the window stays closed, so that nothing
// overwrites it.
void openTipRound(QWidget* parent, AppState& state, const Settings& settings, Dialogs& dialogs);

} // namespace torvio
