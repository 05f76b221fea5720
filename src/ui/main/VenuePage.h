#pragma once

#include "standings/TeamGames.h"
#include "ui/main/MainPage.h"

class QComboBox;
class QTreeWidget;

namespace torvio {

// The home tab (lvHeimTab, cboSaisonteamsH, lvMannErgHeim) or the away tab
// (lvAuswTab, cboSaisonteamsA, lvMannErgAusw): the table of home or away
// games and the home or away games of one chosen club.
class VenuePage : public MainPage
{
    Q_OBJECT
public:
    VenuePage(Venue venue, QWidget* parent = nullptr);

    MainTab tab() const override;
    QString title() const override;
    // Fills the table from the home (away) table and lists the games of the
    // favourite, or of club 1 without one.
    void refresh(const AppState& state, const ShownTables& tables) override;
    // Lists the games of club team (1 … n) at this venue.
    void listGames(int team);

    QTreeWidget* tableView() const { return m_table; }
    QTreeWidget* gamesView() const { return m_games; }
    QComboBox* teamChooser() const { return m_chooser; }

protected:
    void build() override;

private:
    Venue m_venue;
    const AppState* m_state = nullptr; // the main window's, from the last refresh
    QTreeWidget* m_table = nullptr;
    QTreeWidget* m_games = nullptr;
    QComboBox* m_chooser = nullptr;
};

} // namespace torvio
