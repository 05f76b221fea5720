#pragma once

#include "stats/alltime/Evaluation.h"

#include <QColor>
#include <QPushButton>

namespace torvio {

class ChartPanel;
class Dialogs;

// "Grafik …" of the all-time statistics: for the placements of a club its
// final places and points in every season, for the goal averages of every
// season the league's goals per game; a window of its own shows the chart.
// For every other kind the button is disabled.
class AllTimeChartButton : public QPushButton
{
    Q_OBJECT
public:
    // The chart window opens on the background colour given.
    AllTimeChartButton(Dialogs& dialogs, const QColor& background, QWidget* parent);

    // After the kind at that catalogue position was evaluated with that input.
    void shown(int position, const alltime::EvaluationInput& input);
    // Opens the chart window (also what a click does); nullptr when disabled.
    ChartPanel* open();

private:
    Dialogs& m_dialogs;
    QColor m_background;
    alltime::KindChart m_chart = alltime::KindChart::None;
    alltime::EvaluationInput m_input;
};

} // namespace torvio
