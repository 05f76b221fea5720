/*
 * A button that opens a chart for the all-time list the window currently shows. shown() records
 * which list is shown and the input behind it. It enables the button only for the goal averages,
 * or for club placements once a club is chosen. open() builds the picture from that stored input
 * and shows it in a dialog that deletes itself when closed.
 */
#include "charts/AllTimeChartButton.h"

#include "charts/ChartPanel.h"
#include "charts/Pictures.h"
#include "ui/common/HelpKey.h"
#include "ui/common/WindowStyle.h"

#include <QDialog>
#include <QVBoxLayout>

namespace torvio {

AllTimeChartButton::AllTimeChartButton(Dialogs& dialogs, const QColor& background,
                                       QWidget* parent)
    : QPushButton(QStringLiteral("Grafik …"), parent), m_dialogs(dialogs), m_background(background)
{
    setObjectName(QStringLiteral("cmdGrafik"));
    setAutoDefault(false);
    // Stays disabled until shown() reports a list that has a chart.
    setEnabled(false);
    connect(this, &QPushButton::clicked, this, &AllTimeChartButton::open);
}

void AllTimeChartButton::shown(int position, const alltime::EvaluationInput& input)
{
    m_position = position;
    m_input = input;
    setEnabled(position == kGoalAverages ||
               (position == kClubPlacements && !input.chosen.homeShort.isEmpty()));
}

ChartPanel* AllTimeChartButton::open()
{
    // Checked here as well because open() can be called directly; a disabled button yields nullptr
    // instead of a dialog.
    if (!isEnabled())
        return nullptr;
    ChartPicture picture;
    if (m_position == kClubPlacements) {
        const alltime::ClubHistory history =
            alltime::clubHistory(m_input.folder, m_input.lastYear, m_input.chosen.homeShort);
        picture = clubHistoryPicture(history, m_input.chosen.homeLong.trimmed());
    } else {
        picture = leagueGoalsPicture(alltime::leagueGoals(m_input.folder, m_input.lastYear));
    }
    // Parented to the window so the dialog stays with it; WA_DeleteOnClose frees the dialog and,
    // through the layout, the panel inside it.
    auto* dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("frmGrafik"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Grafik"));
    installHelpKey(*dialog, HelpTopic::allTimeStatistics);
    fillReadable(*dialog, m_background);
    auto* panel = new ChartPanel(m_dialogs, m_background);
    panel->setPicture(std::move(picture));
    (new QVBoxLayout(dialog))->addWidget(panel);
    dialog->resize(1000, 620);
    dialog->show();
    dialog->activateWindow();
    // Focus goes to the chart view so keys act on the chart at once.
    panel->view()->setFocus();
    return panel;
}

} // namespace torvio
