/*
 * Shows a CAD drawing that can be zoomed and moved. The whole view follows from two values, a zoom
 * relative to the fitted size and the drawing point at the centre; toView turns them into the
 * transform used for painting and, inverted, for reading the mouse. The wheel changes the zoom, a
 * left drag the centre, and a rectangle drawn with the right button changes both.
 */
#include "core/editor/panels/cad_drawing_preview.h"

#include "core/formats/cad/flat/flat_painter.h"
#include "core/model/folio/cad_background.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace quimbel {
namespace {

constexpr double zoomStep = 1.25;
constexpr double minimumZoom = 0.05;
constexpr double maximumZoom = 1000;
constexpr double fittedShare = 0.95;
constexpr int margin = 4;
constexpr int smallestBand = 4; ///< A smaller rectangle is a mere click.

} // namespace

CadDrawingPreview::CadDrawingPreview(QWidget* parent) : TScrollBoxPaint({}, parent)
{
    setOnPaint([this](QPainter& painter) { paintDrawing(painter); });
    setMinimumSize(340, 240);
    viewport()->setCursor(Qt::OpenHandCursor);
    connect(this, &TScrollBoxPaint::wheelTurned, this, &CadDrawingPreview::zoomBy);
}

void CadDrawingPreview::setDrawing(std::shared_ptr<const CadBackground> drawing)
{
    drawing_ = std::move(drawing);
    fitAll();
}

// Zoom and centre stay as they are, so switching layers does not move the view.
void CadDrawingPreview::setLayers(std::optional<QStringList> layers)
{
    layers_ = std::move(layers);
    update();
}

void CadDrawingPreview::zoomBy(int steps)
{
    // Two steps multiply the zoom by 1.5625. The centre is untouched, so the same drawing point
    // stays in the middle.
    zoom_ = std::clamp(zoom_ * std::pow(zoomStep, steps), minimumZoom, maximumZoom);
    update();
}

void CadDrawingPreview::fitAll()
{
    zoom_ = 1;
    centre_ = drawing_ ? drawing_->flat.extents.center() : QPointF();
    update();
}

// Needs a drawing: callers test drawing_ first.
QTransform CadDrawingPreview::toView() const
{
    const QRectF extents = drawing_->flat.extents;
    const QRectF room = QRectF(area()).adjusted(margin, margin, -margin, -margin);
    // A drawing that is a single straight line may have no width or height; the tiny minimum
    // avoids dividing by zero.
    const double width = std::max(extents.width(), 1e-9);
    const double height = std::max(extents.height(), 1e-9);
    // Extents of 200 x 100 in a room of 400 x 300 give min(2, 3) * 0.95 = 1.9 pixels per unit at
    // zoom 1.
    const double scale =
        std::min(room.width() / width, room.height() / height) * fittedShare * zoom_;
    QTransform transform = QTransform::fromTranslate(room.center().x(), room.center().y());
    // Points are first moved by the centre, then scaled, then placed mid-room. The negative factor
    // turns the drawing's upward y into the screen's downward one.
    return transform.scale(scale, -scale).translate(-centre_.x(), -centre_.y());
}

void CadDrawingPreview::paintDrawing(QPainter& painter) const
{
    if (!drawing_ || drawing_->flat.figures.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const cad::FlatLook look{
        .thinnestLine = 1, .smallestText = 1, .visibleArea = QRectF(area()), .layers = layers_};
    cad::paintFlat(painter, drawing_->flat, toView(), look);
    if (band_) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*band_);
    }
}

void CadDrawingPreview::zoomOn(const QRect& band)
{
    const QRectF room = QRectF(area()).adjusted(margin, margin, -margin, -margin);
    // The inverse must be taken before centre_ changes, as toView depends on it.
    const QTransform back = toView().inverted();
    centre_ = back.map(QPointF(band.center()));
    // A band of 100 x 50 in a room of 400 x 300 gains min(4, 6) = 4, so all of it stays visible.
    // The caller's minimum size keeps the divisors above zero.
    const double gain = std::min(room.width() / band.width(), room.height() / band.height());
    zoom_ = std::clamp(zoom_ * gain, minimumZoom, maximumZoom);
}

void CadDrawingPreview::mousePressEvent(QMouseEvent* event)
{
    grabbed_ = event->position().toPoint();
    if (event->button() == Qt::RightButton)
        band_ = QRect(grabbed_, grabbed_);
}

void CadDrawingPreview::mouseMoveEvent(QMouseEvent* event)
{
    if (band_) {
        band_->setBottomRight(event->position().toPoint());
        update();
        return;
    }
    if (!drawing_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint now = event->position().toPoint();
    const QTransform back = toView().inverted();
    // Keeps the grabbed point under the cursor: at 1.9 pixels per unit, dragging 19 pixels right
    // moves the centre 10 units left.
    centre_ += back.map(QPointF(grabbed_)) - back.map(QPointF(now));
    grabbed_ = now;
    update();
}

void CadDrawingPreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (!band_ || event->button() != Qt::RightButton)
        return;
    // The band may have been drawn leftwards or upwards, which makes its size negative until
    // normalized.
    const QRect band = band_->normalized();
    band_.reset();
    if (drawing_ && band.width() >= smallestBand && band.height() >= smallestBand)
        zoomOn(band);
    update();
}

} // namespace quimbel
