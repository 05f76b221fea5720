/*
 * Shows a ChartPicture in a chart view with a step marker the keyboard moves, a line describing
 * the current step, and buttons to print the chart or save it as PNG. ChartPanel owns the picture
 * and the current step. ChartView only draws the marker and reports key moves through
 * moveRequested, which the panel clamps into the picture's steps before calling setStep. Printing
 * and saving use the colours for a white background, whatever the screen shows.
 */
#include "ui/charts/ChartPanel.h"

#include "charts/ChartFile.h"
#include "charts/ChartParts.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ExportActions.h"
#include "ui/common/Printing.h"

#include <QApplication>
#include <QChart>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace torvio {

namespace {

// A move this large ends, after clamping, on the first or the last step, which is how Home and End
// jump.
constexpr int kFarAway = 100000;
// Pixel size of a saved PNG.
const QSize kSavedSize(1200, 700);

} // namespace

ChartView::ChartView(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("chartView"));
    // Strong focus lets the view take the keyboard by Tab or by a click, which the arrow keys
    // need.
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(300, 240);
}

// Only the x position is kept; the step itself plays no part in drawing.
void ChartView::setMarker(int, double x)
{
    m_markerX = x;
    m_hasMarker = true;
    // The marker is drawn in drawForeground, so the viewport is repainted to move it.
    viewport()->update();
}

void ChartView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        emit moveRequested(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        emit moveRequested(1);
        break;
    case Qt::Key_Home:
        emit moveRequested(-kFarAway);
        break;
    case Qt::Key_End:
        emit moveRequested(kFarAway);
        break;
    default:
        // Any other key goes to the base class, and the early return leaves its acceptance to that
        // class.
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    if (chart())
        chartparts::fitChart(*chart());
}

void ChartView::focusInEvent(QFocusEvent* event)
{
    QChartView::focusInEvent(event);
    // The marker's width and the dotted focus frame depend on focus, so a focus change repaints.
    viewport()->update();
}

void ChartView::focusOutEvent(QFocusEvent* event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    QChart* c = chart();
    // Without a series there is no axis to map the marker against.
    if (!c || c->series().isEmpty())
        return;
    const QRectF plot = c->plotArea();
    const QColor ink = c->titleBrush().color();
    if (m_hasMarker) {
        // Only the x of the mapped point is used; the line spans the plot area from top to bottom.
        const QPointF at = c->mapToPosition(QPointF(m_markerX, 0), c->series().last());
        QPen pen(ink, hasFocus() ? 2 : 1, Qt::DashLine);
        painter->setPen(pen);
        painter->drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
    }
    if (hasFocus()) {
        painter->setPen(QPen(ink, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // The focus frame sits 4 pixels outside the plot area.
        painter->drawRect(plot.adjusted(-4, -4, 4, 4));
    }
}

ChartPanel::ChartPanel(Dialogs& dialogs, const QColor& background, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_colours(ChartColours::on(background))
{
    setObjectName(QStringLiteral("chartPanel"));
    // Its own plain font: nothing of a frame's bold caption passes on.
    QFont plain = QApplication::font();
    plain.setBold(false);
    plain.setItalic(false);
    plain.setPointSizeF(plain.pointSizeF());
    setFont(plain);
    m_view = new ChartView;
    m_line = new QLabel;
    m_line->setWordWrap(true);
    m_line->setObjectName(QStringLiteral("chartValues"));
    m_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_print = new QPushButton(printCaption());
    m_print->setObjectName(QStringLiteral("chartPrint"));
    // Inside a dialog, the button must not become the default one that Return presses.
    m_print->setAutoDefault(false);
    m_save = new QPushButton(saveCaption());
    m_save->setObjectName(QStringLiteral("chartSave"));
    m_save->setAutoDefault(false);
    connect(m_print, &QPushButton::clicked, this, &ChartPanel::print);
    connect(m_save, &QPushButton::clicked, this, &ChartPanel::save);
    connect(m_view, &ChartView::moveRequested, this, [this](int delta) {
        // Example: with 34 steps at step 5, End adds 100000 and clamps to 33, while Home clamps to
        // 0.
        setStep(std::clamp<long>(long(m_step) + delta, 0L, long(m_picture.steps) - 1));
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_line, 1);
    bottom->addWidget(m_print);
    bottom->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);
    setTabOrder(m_view, m_print);
    setTabOrder(m_print, m_save);
}

QChart* ChartPanel::chart() const
{
    return m_view->chart();
}

void ChartPanel::setPicture(ChartPicture picture)
{
    m_picture = std::move(picture);
    QChart* old = m_view->chart();
    m_view->setChart(m_picture.isEmpty() ? new QChart : m_picture.build(m_colours));
    // setChart releases the previous chart without deleting it, so it is deleted here, after the
    // view has let it go.
    delete old;
    m_view->setBackgroundBrush(m_colours.background);
    chartparts::fitChart(*m_view->chart());
    // Example: with 10 steps and a firstStep of -1, the view opens on step 9; with no steps it
    // opens on 0.
    m_step = m_picture.firstStep >= 0 ? m_picture.firstStep : std::max(0, m_picture.steps - 1);
    setStep(m_step);
}

void ChartPanel::setStep(int step)
{
    // An empty picture clears the value line but leaves the marker state unchanged.
    if (m_picture.isEmpty() || m_picture.steps == 0) {
        m_line->clear();
        return;
    }
    m_step = std::clamp(step, 0, m_picture.steps - 1);
    m_line->setText(m_picture.describe(m_step));
    m_view->setMarker(m_step, m_picture.stepX(m_step));
}

bool ChartPanel::print()
{
    if (m_picture.isEmpty())
        return false;
    PrintService service(this, m_dialogs);
    // Printed on white paper: the colours for a white background.
    const ChartColours paper = ChartColours::on(Qt::white);
    return service.printPicture([&](QPainter& painter, const QRectF& page) {
        // The chart is drawn 1400 wide, with its height following the page's proportions; a page
        // of 800 by 1100 gives 1400 by 1925. The max guards against a page of zero width.
        const QSize size(1400, int(1400 * page.height() / std::max(1.0, page.width())));
        paintChart(painter, page, m_picture, paper, size);
    });
}

bool ChartPanel::save()
{
    if (m_picture.isEmpty())
        return false;
    // Named after the chart, where exports go; saved on white, as printed.
    const QString name = fileNameOf(m_picture.fileName.isEmpty() ? m_picture.title
                                                                 : m_picture.fileName);
    QString file = m_dialogs.saveFile(this, saveTitle(),
                                      proposedExportPath(name + QStringLiteral(".png")),
                                      saveFilter());
    // An empty file name ends without saving and returns false.
    if (file.isEmpty())
        return false;
    QString error;
    if (!saveChart(m_picture, ChartColours::on(Qt::white), file, kSavedSize, &error)) {
        // The error from saveChart is shown to the user, and the save counts as failed.
        m_dialogs.message(this, error, MessageIcon::Stop);
        return false;
    }
    return true;
}

} // namespace torvio
