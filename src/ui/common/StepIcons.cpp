#include "ui/common/StepIcons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace torvio {

namespace {

// Draws its picture into any rectangle; the shapes are laid out on a grid of
// 16 × 16 units and scaled to the rectangle's shorter side.
class StepIconEngine : public QIconEngine
{
public:
    explicit StepIconEngine(StepPicture picture) : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const QColor colour = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        const qreal side = qMin(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 16.0, side / 16.0);
        switch (m_picture) {
        case StepPicture::Left:
            triangle(painter, colour, 11, 4);
            break;
        case StepPicture::Right:
            triangle(painter, colour, 5, 12);
            break;
        case StepPicture::DoubleLeft:
            triangle(painter, colour, 8, 2);
            triangle(painter, colour, 14, 8);
            break;
        case StepPicture::DoubleRight:
            triangle(painter, colour, 2, 8);
            triangle(painter, colour, 8, 14);
            break;
        case StepPicture::Current:
            circlingArrow(painter, colour);
            break;
        }
        painter->restore();
    }

    QIconEngine* clone() const override { return new StepIconEngine(m_picture); }

    // A pixmap of that many pixels; on a high-density screen the icon asks
    // for the device pixels and sets the ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return {};
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        return pixmap;
    }

private:
    // A triangle from its flat side at x = base (3 … 13 high) to its point at
    // x = tip, on the middle line.
    static void triangle(QPainter* painter, const QColor& colour, qreal base, qreal tip)
    {
        QPainterPath path;
        path.moveTo(base, 3);
        path.lineTo(tip, 8);
        path.lineTo(base, 13);
        path.closeSubpath();
        painter->fillPath(path, colour);
    }

    // Three quarters of a circle, clockwise from the left, with an arrow head
    // at its end.
    static void circlingArrow(QPainter* painter, const QColor& colour)
    {
        QPainterPath arc;
        const QRectF circle(3, 3, 10, 10);
        arc.arcMoveTo(circle, 200);
        arc.arcTo(circle, 200, -250);
        painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
        painter->drawPath(arc);
        const QPointF end = arc.currentPosition();
        QPainterPath head;
        head.moveTo(end + QPointF(-3.5, -0.5));
        head.lineTo(end + QPointF(1.5, -1.5));
        head.lineTo(end + QPointF(0.5, 3.5));
        head.closeSubpath();
        painter->fillPath(head, colour);
    }

    StepPicture m_picture;
};

} // namespace

QIcon stepIcon(StepPicture picture)
{
    return QIcon(new StepIconEngine(picture));
}

} // namespace torvio
