#pragma once

#include <QColor>
#include <QObject>

#include <vector>

class QComboBox;
class QWidget;

namespace torvio {

class ChartPanel;
class Dialogs;
class Season;

// The charts of the season statistics: the position curves under the
// placements grid and the goals of every matchday under the report
// "Tore pro Spieltag". Each club chosen in the placements chooser (a click
// or Enter; the arrow keys and the wheel only pass over the clubs) joins
// the curves (four at most: the earliest gives way); chosen again, it
// leaves them, unless it is the last one.
class SeasonChartPanels : public QObject
{
    Q_OBJECT
public:
    SeasonChartPanels(const Season& season, Dialogs& dialogs, const QColor& background,
                      QWidget* parent);

    // Puts each chart under its widget, in a splitter that takes the
    // widget's place in its layout; the chooser adds and removes clubs.
    void attach(QWidget& report, QWidget& grid, QComboBox& chooser);
    // After the statistic of that command was shown: the goal chart is
    // there only under the goals per matchday.
    void shown(const QString& command);

    ChartPanel* positions() const { return m_positions; }
    ChartPanel* goals() const { return m_goals; }
    const std::vector<int>& clubs() const { return m_clubs; }
    void toggleClub(int team);

    static constexpr int kMaxClubs = 4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPositions();

    QComboBox* m_chooser = nullptr;
    bool m_browsing = false; // the chooser changes under the arrow keys or the wheel

    const Season& m_season;
    std::vector<int> m_clubs;
    ChartPanel* m_positions = nullptr;
    ChartPanel* m_goals = nullptr;
};

} // namespace torvio
