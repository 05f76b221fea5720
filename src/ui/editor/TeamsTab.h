#pragma once

#include "season/TeamRegister.h"

#include <QWidget>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace torvio {

struct AppState;
class Dialogs;

// The tab "Mannschaften": the clubs of the season; for a new season the
// register of all clubs beside them, for an existing one markers,
// deductions and the favourite.
class TeamsTab : public QWidget
{
    Q_OBJECT
public:
    TeamsTab(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // Mode "Edit": the season's clubs with their data.
    void showSeason();
    // Mode "Neu": markers, deductions and favourite are gone for good.
    void startNewSeason();
    // Proposes the clubs that stayed after the season before and offers the
    // register; resets dates and pairings of the season. Says so when the
    // season before is not complete yet.
    void proposeSeasonTeams(int startYear);
    bool choosingClubs() const;

    void addSelectedClub();
    void removeSelectedClubs();
    void confirmClubs();
    void toggleMarker(QChar letter);
    void enterDeduction();
    void setFavourite();
    void clearFavourite();

    QTreeWidget* seasonList() const { return m_season; }
    QTreeWidget* registerList() const { return m_register; }
    QPushButton* confirmButton() const { return m_confirm; }
    QLineEdit* favouriteBox() const { return m_favourite; }

signals:
    void changed();          // the season changed: the apply button becomes available
    void favouriteChanged(); // runs the readiness test, then enables apply
    void clubsConfirmed();

private:
    void buildLists();
    void buildMoveButtons();
    void buildFavourite();
    void buildEditButtons();
    void addSeasonRow(const RegisterEntry& club, int deduction, const QString& marker);
    void renumber();
    void updateConfirmVisibility();
    void fitRegisterWidth();
    void newClubInput(QTreeWidgetItem* neu);
    // An input box for a club name that the season file can hold; nullopt
    // when cancelled.
    std::optional<QString> askClubName(const QString& prompt);
    QTreeWidgetItem* selectedSeasonRow() const;
    void refreshBold();

    AppState& m_state;
    Dialogs& m_dialogs;
    QTreeWidget* m_season = nullptr;
    QTreeWidget* m_register = nullptr;
    QWidget* m_registerBox = nullptr; // register list, its heading and the arrows
    QLabel* m_registerHeading = nullptr;
    QToolButton* m_toSeason = nullptr;
    QToolButton* m_fromSeason = nullptr;
    QPushButton* m_confirm = nullptr;
    QGroupBox* m_favouriteFrame = nullptr;
    QLineEdit* m_favourite = nullptr;
    QWidget* m_editButtons = nullptr;
    bool m_newSeason = false;
};

} // namespace torvio
