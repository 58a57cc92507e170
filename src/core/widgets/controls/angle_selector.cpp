/*
 * Draws a compass circle with a hand and turns left clicks into angles. A click is snapped to an
 * eighth of a turn by a static function that needs no widget, while the program can set any whole
 * angle in range. Either way the angle is stored, a repaint is requested and the change is
 * signalled.
 */
#include "core/widgets/controls/angle_selector.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace quimbel {

namespace {

constexpr int side = 80;
constexpr int initialAngle = 35;
constexpr int fullTurn = 360;
constexpr int compassStep = 45;
constexpr double halfStep = 22.5;
constexpr int handWidth = 5;
constexpr int markerSize = 4;
constexpr int markerInset = 2;
// About the cosine of 45 degrees, for the ends of the diagonals.
constexpr double diagonal = 0.707;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

void drawMarker(QPainter& painter, QPoint centre)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::red);
    painter.drawRect(centre.x() - markerSize / 2, centre.y() - markerSize / 2, markerSize,
                     markerSize);
}

} // namespace

TRond::TRond(QWidget* parent) : QWidget(parent), angle_(initialAngle)
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
}

QSize TRond::sizeHint() const
{
    return {side, side};
}

void TRond::setAngle(int angle)
{
    if (angle == angle_ || angle < 0 || angle > fullTurn)
        return;
    angle_ = angle;
    update();
    emit changed(angle_);
}

std::optional<int> TRond::pickedAngle(QPoint point, int width)
{
    const int centre = width / 2;
    const int dx = point.x() - centre;
    const int dy = centre - point.y();
    // At the centre there is no direction, and the division below would be 0 by 0.
    if (dx == 0 && dy == 0)
        return std::nullopt;
    const double fromRight =
        std::acos(dx / std::hypot(double(dx), double(dy))) * 180 / std::numbers::pi;
    // Half a step is added so that the integer division below rounds to the nearest direction: 30
    // degrees becomes 52, then 45.
    const int rounded = int(std::nearbyint(fromRight + halfStep));
    const int snapped = rounded / compassStep * compassStep;
    // acos gives only 0 to 180, so points below the centre are mirrored: straight down, 90 becomes
    // 270.
    return dy >= 0 ? snapped : fullTurn - snapped;
}

void TRond::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int c = w / 2;
    painter.setPen(QPen(Qt::blue, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(0, 0, w - 1, w - 1);
    painter.drawLine(0, c, w, c);
    painter.drawLine(c, 0, c, w);
    // For a width of 80, c is 40, d is 12 and e is 68.
    const int d = c - int(std::lround(w * diagonal / 2));
    const int e = w - d;
    painter.drawLine(d, d, e, e);
    painter.drawLine(e, d, d, e);
    for (const QPoint marker :
         {QPoint(markerInset, c), QPoint(w - markerInset, c), QPoint(c, markerInset),
          QPoint(c, w - markerInset), QPoint(d, d), QPoint(e, e), QPoint(e, d), QPoint(d, e)})
        drawMarker(painter, marker);

    const double a = radians(angle_);
    // The vertical part is subtracted because y grows downwards: at 35 degrees and a width of 80
    // the tip is at (73, 17).
    const QPointF tip(c + std::lround(std::cos(a) * c), c - std::lround(std::sin(a) * c));
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), handWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(c, c), tip);
}

void TRond::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<int> picked = pickedAngle(event->position().toPoint(), width());
    if (!picked)
        return;
    // A snapped angle already lies within 0..360, so setAngle's range test is not needed.
    angle_ = *picked;
    update();
    emit changed(angle_);
}

} // namespace quimbel
