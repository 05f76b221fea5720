/*
 * An information dialog with the program's name, version, a notice and the project's address on a
 * drawn pitch background. The constructor builds a frame holding a grid of labels, adds an OK
 * button, and installs this window as event filter on the frame, the address label and the button.
 * Keys and clicks there close the window, as they do on the window itself. Hovering turns the
 * address red and moving off it over the frame turns it back; a click on it closes the window and
 * then hands the address to the opener.
 */
#include "ui/misc/InfoWindow.h"

#include "appsupport/ProgramInfo.h"
#include "appsupport/ProjectAddress.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Fonts.h"
#include "ui/common/WindowStyle.h"
#include "ui/misc/MiscTexts.h"
#include "ui/common/HelpKey.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace torvio {

namespace {

// Colour of the address while the pointer is on it; kAddressAway restores the pale colour when the
// pointer leaves.
const QColor kAddressHover(255, 0, 0);
const QColor kAddressAway(255, 255, 192);

QFont tahoma(double points, bool bold, bool italic = false)
{
    // designFont gets the point size; bold and italic are set on the font it returns.
    QFont font = designFont(QStringLiteral("Tahoma"), points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A long address breaks after its slashes rather than widening the window.
QString breakable(const QString& address)
{
    QString shown = address;
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return shown;
}

} // namespace

InfoWindow::InfoWindow(const AppState& state, const Settings& settings, QWidget* parent)
    : QDialog(parent), m_open([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(MiscTexts::productName);
    installHelpKey(*this, HelpTopic::settings); // the help tells of this window there
    // CustomizeWindowHint with only the title hint leaves the title bar without close, minimize or
    // maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_address = projectAddress(state.programFolder, QCoreApplication::applicationDirPath());

    m_frame = new QGroupBox(MiscTexts::infoFrame);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFont(tahoma(12, true, true));
    // Mouse tracking lets the frame see moves without a pressed button, which is how the address
    // colour is reset when the pointer leaves the address for the frame.
    m_frame->setMouseTracking(true);
    m_frame->installEventFilter(this);

    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(programIcon(64));
    auto* product = new QLabel(MiscTexts::productName);
    product->setObjectName(QStringLiteral("lblProductName"));
    product->setFont(tahoma(14.25, true));
    m_version = new QLabel(MiscTexts::versionPrefix + programVersion());
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setFont(tahoma(10, false));
    // The notice breaks in its gap after "der": the league's name, kept
    // together, starts the second line.
    QString noticeText = MiscTexts::notice;
    // The no-break space ties "1." to the word after it.
    noticeText.replace(QStringLiteral("1. "), QStringLiteral("1.\u00A0"));
    auto* notice = new QLabel(noticeText);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setFont(tahoma(10, false));
    notice->setWordWrap(true);
    // The width is that of the league's line plus 8 pixels, so that line fits whole and the words
    // before it wrap onto a line of their own.
    notice->setFixedWidth(
        notice->fontMetrics().horizontalAdvance(QStringLiteral("1. Fußball-Bundesliga ab 1963")) +
        8);
    m_homepage = new QLabel(breakable(m_address));
    m_homepage->setObjectName(QStringLiteral("lblHomepage"));
    m_homepage->setFont(tahoma(9.75, true));
    m_homepage->setWordWrap(true);
    m_homepage->setToolTip(MiscTexts::addressTip);
    m_homepage->installEventFilter(this);
    m_homepage->setMouseTracking(true);

    auto* grid = new QGridLayout(m_frame);
    // The logo spans the first three rows of column 0, the address takes row 3 across both
    // columns, and column 1 takes the spare width.
    grid->addWidget(logo, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(product, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_version, 1, 1, Qt::AlignLeft);
    grid->addWidget(notice, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_homepage, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    m_ok = new QPushButton(MiscTexts::ok);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    // The filter on the button catches keys while it has the focus, so those keys close the window
    // too.
    m_ok->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &InfoWindow::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addWidget(m_frame);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);

    // The frame and every label on the window back colour, every label in
    // the caption colour of the settings.
    const QColor text = colourFromNumber(settings.colour(SettingKey::TabFontColor));
    fillBackground(*m_frame, state.windowBackColour, text);
    // findChildren searches recursively, so it reaches every label the grid placed in the frame.
    for (QLabel* label : m_frame->findChildren<QLabel*>())
        fillBackground(*label, state.windowBackColour, text);
    // Only the width is fixed; the height comes from the layout.
    setFixedWidth(420);
}

void InfoWindow::setAddressColour(const QColor& colour)
{
    QPalette palette = m_homepage->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_homepage->setPalette(palette);
}

void InfoWindow::keyPressEvent(QKeyEvent* event)
{
    // Any key that reaches the window itself accepts the dialog; a press does the same in
    // mousePressEvent.
    event->accept();
    accept();
}

void InfoWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    accept();
}

bool InfoWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Any key closes the window, whichever control has the focus.
        accept();
        return true;
    case QEvent::MouseMove:
    case QEvent::Enter:
        // Entering or moving over the address shows the hover colour and, when there is an
        // address, a pointing hand.
        if (watched == m_homepage) {
            setAddressColour(kAddressHover);
            m_homepage->setCursor(m_address.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        } else if (watched == m_frame && event->type() == QEvent::MouseMove) {
            // Moves over the address reach the frame as well.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // childAt takes frame coordinates, which the event's position already is, because the
            // frame is the watched object.
            if (m_frame->childAt(at) != m_homepage)
                setAddressColour(kAddressAway);
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_homepage) {
            // The window closes before the address is handed to the opener; without an address the
            // click only closes it.
            accept();
            if (!m_address.isEmpty())
                m_open(QUrl(m_address));
            return true;
        }
        // A click anywhere else on the frame closes the window too.
        if (watched == m_frame) {
            accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void InfoWindow::paintEvent(QPaintEvent* event)
{
    // The background picture: the stripes of a pitch.
    QPainter painter(this);
    const int stripes = 8;
    for (int i = 0; i < stripes; ++i) {
        // Each stripe is one pixel wider than an eighth so the integer rounding of the left edges
        // leaves no gap. Example: at 420 pixels the stripes start at 0, 52, 105 and 157 and are 53
        // wide.
        const QRect stripe(i * width() / stripes, 0, width() / stripes + 1, height());
        painter.fillRect(stripe, i % 2 ? QColor(46, 125, 50) : QColor(56, 142, 60));
    }
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
    painter.drawRect(rect().adjusted(6, 6, -7, -7));
    QDialog::paintEvent(event);
}

QPixmap InfoWindow::programIcon(int size)
{
    QPixmap pixmap(size, size);
    // Transparent, so only the ball shows over the background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    const double radius = size / 2.0 - 2;
    // The outline grows with the size and is at least 1 pixel wide; a 64-pixel icon gets a 2-pixel
    // outline.
    painter.setPen(QPen(Qt::black, std::max(1.0, size / 32.0)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    // Vertex k lies at turn plus k fifths of a full turn, measured from straight up and clockwise,
    // because screen y points down.
    auto pentagon = [](QPointF at, double r, double turn) {
        QPolygonF shape;
        for (int k = 0; k < 5; ++k) {
            const double angle = turn + k * 2 * M_PI / 5;
            shape << at + QPointF(r * std::sin(angle), -r * std::cos(angle));
        }
        return shape;
    };
    painter.setBrush(Qt::black);
    // The centre patch has 0.34 of the ball's radius.
    painter.drawPolygon(pentagon(centre, radius * 0.34, 0));
    // The seams to the patches at the edge, which the outline cuts.
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    painter.setClipPath(ball);
    for (int k = 0; k < 5; ++k) {
        const double angle = k * 2 * M_PI / 5;
        const QPointF out(std::sin(angle), -std::cos(angle));
        // Each seam runs in the direction of one vertex of the centre patch, from 0.34 out to 0.72
        // of the radius.
        painter.drawLine(centre + out * radius * 0.34, centre + out * radius * 0.72);
        // The edge patches sit just past the outline at 1.02 of the radius, turned half a turn so
        // a vertex points at the centre; the clip path cuts off their outer parts.
        painter.drawPolygon(pentagon(centre + out * radius * 1.02, radius * 0.3, angle + M_PI));
    }
    return pixmap;
}

} // namespace torvio
