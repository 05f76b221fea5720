#include "charts/SeasonChartPanels.h"

#include "charts/ChartPanel.h"
#include "charts/Pictures.h"
#include "season/Season.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <QLayout>
#include <QSplitter>
#include <QTextEdit>

#include <algorithm>

namespace torvio {

namespace {

// The widget and the chart one above the other; the widget keeps the height
// it needs, the chart takes the rest.
void putUnder(QWidget& widget, ChartPanel& chart)
{
    QLayout* layout = widget.parentWidget()->layout();
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(widget.objectName() + QStringLiteral("Split"));
    splitter->setChildrenCollapsible(false);
    delete layout->replaceWidget(&widget, splitter); // the old item is ours to delete
    splitter->addWidget(&widget);
    splitter->addWidget(&chart);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
}

} // namespace

SeasonChartPanels::SeasonChartPanels(const Season& season, Dialogs& dialogs,
                                     const QColor& background, QWidget* parent)
    : QObject(parent), m_season(season)
{
    m_positions = new ChartPanel(dialogs, background);
    m_positions->setObjectName(QStringLiteral("positionChart"));
    m_goals = new ChartPanel(dialogs, background);
    m_goals->setObjectName(QStringLiteral("goalChart"));
    if (season.favouriteIndex() > 0)
        m_clubs.push_back(season.favouriteIndex());
}

void SeasonChartPanels::attach(QWidget& report, QWidget& grid, QComboBox& chooser)
{
    putUnder(report, *m_goals);
    putUnder(grid, *m_positions);
    // Tab leaves the report and the grid for the chart under them.
    if (auto* text = qobject_cast<QTextEdit*>(&report))
        text->setTabChangesFocus(true);
    if (auto* cells = qobject_cast<QAbstractItemView*>(&grid))
        cells->setTabKeyNavigation(false);
    m_goals->hide();
    m_chooser = &chooser;
    chooser.installEventFilter(this);
    connect(&chooser, &QComboBox::activated, this, [this](int index) {
        if (!m_browsing)
            toggleClub(index + 1);
    });
    showPositions();
}

bool SeasonChartPanels::eventFilter(QObject* watched, QEvent* event)
{
    // Events also arrive while the chooser is being torn down, when it must
    // not be asked anything: look at the event's type first.
    const bool browse = event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel;
    if (!browse || watched != m_chooser || m_chooser->view()->isVisible())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter on the closed chooser chooses the club it shows.
            if (m_chooser->currentIndex() >= 0)
                emit m_chooser->activated(m_chooser->currentIndex());
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            m_browsing = true;
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Wheel) {
        m_browsing = true;
    }
    if (m_browsing) // the chooser handles the event, then it is over
        QTimer::singleShot(0, this, [this] { m_browsing = false; });
    return QObject::eventFilter(watched, event);
}

void SeasonChartPanels::toggleClub(int team)
{
    if (team < 1 || team > m_season.teamCount())
        return;
    const auto found = std::find(m_clubs.begin(), m_clubs.end(), team);
    if (found != m_clubs.end()) {
        if (m_clubs.size() == 1)
            return;
        m_clubs.erase(found);
    } else {
        if (int(m_clubs.size()) == kMaxClubs)
            m_clubs.erase(m_clubs.begin());
        m_clubs.push_back(team);
    }
    showPositions();
}

void SeasonChartPanels::showPositions()
{
    if (m_season.lastPlayedMatchday() == 0 || m_clubs.empty()) {
        m_positions->setPicture({});
        return;
    }
    m_positions->setPicture(positionPicture(positionCurves(m_season, m_clubs)));
}

void SeasonChartPanels::shown(const QString& command)
{
    const bool goals =
        command == QLatin1String("goals-per-matchday") && m_season.lastPlayedMatchday() > 0;
    if (goals)
        m_goals->setPicture(matchdayGoalsPicture(matchdayGoalsChart(m_season)));
    const bool appears = goals && m_goals->isHidden();
    m_goals->setVisible(goals);
    // A chart shown again gets its share of the height back: the larger
    // one, as the report scrolls and the plot does not.
    if (auto* splitter = qobject_cast<QSplitter*>(m_goals->parentWidget()); appears && splitter) {
        const int h = std::max(splitter->height(), 450);
        splitter->setSizes({h * 2 / 5, h - h * 2 / 5});
    }
}

} // namespace torvio
