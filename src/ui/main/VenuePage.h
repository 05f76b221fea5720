#pragma once

#include "season/Season.h"
#include "standings/Table.h"
#include "standings/TeamGames.h"

#include <QWidget>

class QComboBox;
class QTreeWidget;

namespace torvio {

// The home tab (lvHeimTab, cboSaisonteamsH, lvMannErgHeim) or the away tab
// (lvAuswTab, cboSaisonteamsA, lvMannErgAusw): the table of home or away
// games and the home or away games of one chosen club.
class VenuePage : public QWidget
{
    Q_OBJECT
public:
    VenuePage(Venue venue, QWidget* parent = nullptr);

    // Fills the table from a computation in home (away) mode and lists the
    // games of the favourite, or of club 1 without one.
    void showTable(const Table& table, const Season& season);
    // Lists the games of club team (1 … n) at this venue.
    void listGames(int team);

    QTreeWidget* tableView() const { return m_table; }
    QTreeWidget* gamesView() const { return m_games; }
    QComboBox* teamChooser() const { return m_chooser; }

private:
    Venue m_venue;
    Season m_season; // the season the lists were filled from
    QTreeWidget* m_table = nullptr;
    QTreeWidget* m_games = nullptr;
    QComboBox* m_chooser = nullptr;
};

} // namespace torvio
