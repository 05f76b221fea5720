#pragma once

#include "ui/main/MainPage.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace torvio {

// The first tab: the overall table view lvTabelle with its group captions,
// the matchday stepping buttons and the two reorderings.
class OverallTablePage : public MainPage
{
    Q_OBJECT
public:
    explicit OverallTablePage(QWidget* parent = nullptr);

    MainTab tab() const override { return MainTab::Table; }
    QString title() const override;
    // Fills the view from the overall table; the last-placement column
    // returns to showing placements.
    void refresh(const AppState& state, const ShownTables& tables) override;
    const Table& table() const;

    void reorderByAttack();
    void reorderByDefence();
    // Switches the last-placement column between placements and changes.
    void toggleLastPlacement();
    bool showsChanges() const { return m_showChanges; }

    void setCaption(const QString& text, const QColor& colour, Qt::Alignment alignment);
    void setCaptionText(const QString& text, Qt::Alignment alignment);
    QLabel* caption() const { return m_captionOverall; }
    QColor captionColour() const { return m_captionColour; }

    QTreeWidget* view() const { return m_view; }
    QToolButton* stepBackButton() const { return m_back; }
    QToolButton* currentButton() const { return m_current; }
    QToolButton* stepForwardButton() const { return m_forward; }
    QPushButton* attackButton() const { return m_attack; }
    QPushButton* defenceButton() const { return m_defence; }

signals:
    void lastPlacementHeaderClicked();

protected:
    void build() override;

private:
    void fill();
    void placeCaptions();

    QTreeWidget* m_view = nullptr;
    QWidget* m_captionBar = nullptr;
    QLabel* m_captionOverall = nullptr;
    QLabel* m_captionHome = nullptr;
    QLabel* m_captionAway = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_current = nullptr;
    QToolButton* m_forward = nullptr;
    QPushButton* m_attack = nullptr;
    QPushButton* m_defence = nullptr;

    const Table* m_table = nullptr; // the main window's overall table
    std::vector<StandingsRow> m_rows; // in display order
    QString m_favouriteShort;
    enum class Highlight { None, Attack, Defence } m_highlight = Highlight::None;
    bool m_showChanges = false;
    QColor m_captionColour;
};

} // namespace torvio
