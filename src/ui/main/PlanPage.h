#pragma once

#include "season/Season.h"
#include "standings/Table.h"
#include "ui/main/MatchdayPlan.h"

#include <QWidget>

class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;

namespace torvio {

class Dialogs;

// The plan of the next matchday: the kick-off list lvSptZeiten with its
// shift buttons, the plan text rtfSpTgPlan and its printing.
class PlanPage : public QWidget
{
    Q_OBJECT
public:
    explicit PlanPage(Dialogs& dialogs, QWidget* parent = nullptr);

    // Rebuilds the kick-off list (edits are discarded) and the plan text.
    void refresh(const Season& season, const Table& overall);
    // Rebuilds the plan text from the list as edited.
    void rebuildText();
    void print();

    const QList<KickOff>& games() const { return m_games; }
    QTreeWidget* kickOffView() const { return m_list; }
    QTextEdit* planText() const { return m_text; }

private:
    void shiftSelected(int days, int minutes);
    void fillList(int selectedRow);

    Dialogs& m_dialogs;
    Season m_season;
    Table m_table;
    QList<KickOff> m_games;
    QTreeWidget* m_list = nullptr;
    QTextEdit* m_text = nullptr;
};

} // namespace torvio
