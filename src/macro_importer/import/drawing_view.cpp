/*
 * Shows one layout of a drawing and lets the mouse zoom and drag it. show() flattens the layout
 * once into flat_, and painting reuses that result. The view itself is only part_, a rectangle in
 * drawing units: gestures replace it, and toScreen() derives the transform from it and the current
 * panel size at each use, so a resize needs no extra work. toScreen() and fittedPart() rely on
 * flat_ being set, which the public and event methods check before a gesture or a paint begins.
 */
#include "macro_importer/import/drawing_view.h"

#include "core/editor/tools/cursor.h"
#include "core/formats/cad/flat/flat_painter.h"
#include "core/foundation/error.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quimbel::bravik {
namespace {

constexpr int border = 8;
/// A frame smaller than this, in pixels, is taken as a click.
constexpr int smallestFrame = 4;
constexpr double clickZoom = 2.0;
/// Beyond this, a part of the drawing is too small to show anything.
constexpr double smallestPart = 1e-6;

/// The part widened to the target's proportions, about its middle.
QRectF fittedTo(QRectF part, const QRectF& target)
{
    // A purely horizontal or vertical drawing has no height or width, which would break the
    // divisions below. A part 0 by 10 becomes 2 by 12.
    if (part.width() <= 0 || part.height() <= 0)
        part.adjust(-1, -1, 1, 1);
    const double ratio = target.width() / target.height();
    const QPointF middle = part.center();
    // Only the short side grows, so nothing of the part is cut off. For a square target, 100 by 50
    // has ratio 2 against 1 and becomes 100 by 100.
    if (part.width() / part.height() < ratio)
        part.setWidth(part.height() * ratio);
    else
        part.setHeight(part.width() / ratio);
    part.moveCenter(middle);
    return part;
}

} // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent)
{
    setObjectName("PanDXF");
    // Less the border on both sides this leaves 104 by 104, which keeps the target's height above
    // zero for fittedTo().
    setMinimumSize(120, 120);
    setMouseTracking(true);
    // A click must give the focus, or Escape would not reach keyPressEvent().
    setFocusPolicy(Qt::ClickFocus);
    setCursor(cursorFor(Cursor::ZOOM));
}

// Resets the zoom and any gesture, even when only the layers differ. A layout out of range or one
// that fails to flatten leaves the panel blank.
void DrawingView::show(const cad::Drawing* drawing, int layout, const QStringList& layers)
{
    flat_.reset();
    layers_ = layers;
    part_ = {};
    gesture_ = Gesture::None;
    if (drawing && layout >= 0 && layout < int(drawing->layouts.size())) {
        try {
            flat_ = cad::Flattener(*drawing).flatten(drawing->layouts[layout]);
        } catch (const Error&) {
            flat_.reset();
        }
    }
    update();
}

void DrawingView::fitWhole()
{
    part_ = {};
    update();
}

QRectF DrawingView::shownPart() const
{
    if (!flat_ || flat_->extents.isNull())
        return {};
    // Maps the full panel, border included, so the result reaches a little beyond fittedPart().
    return toScreen().inverted().mapRect(QRectF(rect()));
}

QRectF DrawingView::target() const
{
    return QRectF(rect()).adjusted(border, border, -border, -border);
}

QRectF DrawingView::fittedPart() const
{
    return fittedTo(part_.isNull() ? flat_->extents : part_, target());
}

QTransform DrawingView::toScreen() const
{
    return cad::mappingOf(fittedPart(), target());
}

void DrawingView::zoomOn(const QRect& frame)
{
    const QRectF part = toScreen().inverted().mapRect(QRectF(frame.normalized()));
    if (part.width() < smallestPart || part.height() < smallestPart)
        return;
    part_ = part;
    update();
}

void DrawingView::zoomInAbout(QPoint point)
{
    // Halves both sides: a view of 400 by 300 becomes 200 by 150, centred on the clicked point.
    QRectF part(QPointF(), fittedPart().size() / clickZoom);
    part.moveCenter(toScreen().inverted().map(QPointF(point)));
    if (part.width() < smallestPart || part.height() < smallestPart)
        return;
    part_ = part;
    update();
}

void DrawingView::dragBy(QPoint offset)
{
    const QTransform back = toScreen().inverted();
    // Subtracting two mapped points cancels the transform's translation and leaves a pure
    // distance. The part moves against the pointer: 10 pixels right at 2 pixels a unit shift it 5
    // units left.
    const QPointF moved = back.map(QPointF(0, 0)) - back.map(QPointF(offset));
    part_ = fittedPart().translated(moved);
    update();
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    // Asked before the check for a drawing, so the callback also runs for presses on a blank
    // panel.
    if (pressed && !pressed())
        return;
    if (!flat_ || flat_->extents.isNull())
        return;
    start_ = last_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        gesture_ = Gesture::Frame;
    else if (event->button() == Qt::RightButton)
        gesture_ = Gesture::Drag;
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (gesture_ == Gesture::Drag)
        dragBy(point - last_);
    // Updated after dragBy(), which needs the previous point to measure the step.
    last_ = point;
    if (gesture_ == Gesture::Frame)
        update();
    setCursor(cursorFor(gesture_ == Gesture::Drag ? Cursor::MAIN : Cursor::ZOOM));
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared first and kept in a local; after Escape or a refused press it is None, and the
    // release zooms nothing.
    const Gesture ended = std::exchange(gesture_, Gesture::None);
    const QPoint point = event->position().toPoint();
    if (ended == Gesture::Frame) {
        const QRect frame = QRect(start_, point).normalized();
        // Both sides must be small to count as a click, so a long thin frame still zooms.
        if (frame.width() < smallestFrame && frame.height() < smallestFrame)
            zoomInAbout(point);
        else
            zoomOn(frame);
    }
    setCursor(cursorFor(Cursor::ZOOM));
    update();
}

void DrawingView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && gesture_ != Gesture::None) {
        // A frame is dropped unused, but a drag keeps the distance already moved.
        gesture_ = Gesture::None;
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!flat_ || flat_->extents.isNull())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    cad::FlatLook look;
    look.layers = layers_;
    cad::paintFlat(painter, *flat_, toScreen(), look);
    if (gesture_ == Gesture::Frame) {
        // Smoothing would blur the dashed frame; the pen of width 0 stays one pixel wide.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(start_, last_).normalized());
    }
}

} // namespace quimbel::bravik
