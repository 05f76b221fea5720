#pragma once

#include "standings/MatchdayPlan.h"
#include "ui/main/MainPage.h"

class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;

namespace torvio {

class Dialogs;

// The plan of the next matchday: the kick-off list lvSptZeiten with its
// shift buttons, the plan text rtfSpTgPlan and its printing.
class PlanPage : public MainPage
{
    Q_OBJECT
public:
    explicit PlanPage(Dialogs& dialogs, QWidget* parent = nullptr);

    MainTab tab() const override { return MainTab::Plan; }
    QString title() const override;
    // Rebuilds the kick-off list (edits are discarded) and the plan text.
    void refresh(const AppState& state, const ShownTables& tables) override;
    // Rebuilds the plan text from the list as edited.
    void rebuildText();
    void print();

    const QList<KickOff>& games() const { return m_games; }
    QTreeWidget* kickOffView() const { return m_list; }
    QTextEdit* planText() const { return m_text; }

protected:
    void build() override;

private:
    void shiftSelected(int days, int minutes);
    void fillList(int selectedRow);

    Dialogs& m_dialogs;
    // The main window's, from the last refresh.
    const AppState* m_state = nullptr;
    const Table* m_table = nullptr;
    QList<KickOff> m_games;
    QTreeWidget* m_list = nullptr;
    QTextEdit* m_text = nullptr;
};

} // namespace torvio
