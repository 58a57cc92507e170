#pragma once

#include "core/foundation/geometry/point.h"
#include "core/render/paint_options.h"

#include <QRectF>

class QPainter;

namespace quimbel {

/// Painters work in model units, with fractions.
inline QPointF toPointF(TPoint point)
{
    return {double(point.X), double(point.Y)};
}

/// The corners may come in any order.
inline QRectF toRectF(TPoint a, TPoint b)
{
    return QRectF(toPointF(a), toPointF(b)).normalized();
}

/// From the model to the coordinates of a QPainter.
struct ViewTransform {
    double scale = 0.05; ///< Device units per model unit; 0.05 is an editor's zoom 1.
    QPointF origin;      ///< Where the model's (0, 0) falls.

    QPointF map(QPointF model) const { return model * scale + origin; }
    QRectF map(const QRectF& model) const { return {map(model.topLeft()), model.size() * scale}; }
    QPointF unmap(QPointF device) const { return (device - origin) / scale; }
    QRectF unmap(const QRectF& device) const
    {
        return {unmap(device.topLeft()), device.size() / scale};
    }

    /// Shows all of `model`, as large as can be, in the middle of `device`.
    static ViewTransform fitting(const QRectF& model, const QRectF& device);
};

/// Options bound to a device: all that a painter needs. Cheap to copy, to change the ink for one
/// object. Set the QPainter's clip first: what lies outside it is skipped.
///
/// Painters leave any pen and brush on the QPainter, and antialiasing on.
class PaintContext : public PaintOptions {
public:
    PaintContext(QPainter& painter, ViewTransform view, PaintOptions options = {});

    QPainter& painter() const { return *painter_; }
    const ViewTransform& view() const { return view_; }

    /// A screen or an image, as opposed to a printer, a PDF or an SVG file.
    bool isRaster() const { return raster_; }
    /// What stands for one screen pixel, in model units.
    double pixel() const { return pixel_; }
    /// The device's real dots per QPainter unit: 2 on a high-density screen.
    double density() const { return density_; }

    /// The part of the model that reaches the device.
    const QRectF& visibleArea() const { return visible_; }
    /// Whether a box of the model, even a flat one, comes within `margin` of the visible area.
    bool shows(const QRectF& box, double margin = 0) const;

    /// An object's colour, through the ink and the colour mode.
    QColor color(TColor own) const;
    /// For the parts of a symbol, which the settings may force to one colour.
    TColor symbolColor(TColor own) const;

    PaintContext withInk(Ink other) const;

private:
    QPainter* painter_;
    ViewTransform view_;
    bool raster_;
    double density_ = 1;
    double pixel_;
    QRectF visible_;
};

} // namespace quimbel
