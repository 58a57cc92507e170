#pragma once

#include "core/render/canvas/shapes.h"

#include <QPen>

#include <optional>

namespace quimbel {

/// A stroke as the device draws it. On a raster its width is a whole number of dots and its points
/// are moved onto the grid of dots, so that level and upright lines are sharp at every zoom.
class Nib {
public:
    Nib(const PaintContext& context, const Stroke& stroke);

    /// In the QPainter's units, like all that follows.
    double width() const { return width_; }
    /// The thinnest line that the device is asked for.
    double dot() const { return dot_; }
    /// What dashes are counted in: the width, or a pixel for a hairline.
    double dashUnit() const { return dashUnit_; }

    QPen pen(TColor color, Qt::PenCapStyle cap = Qt::RoundCap) const;
    /// The end of a straight stroke: round, except where no dot could tell it from a square one.
    Qt::PenCapStyle lineCap() const;

    /// On a raster, the area beyond which neither this pen, its caps nor their antialiased edge
    /// can mark the device: strokes are cut to it. None on paper and in files, which keep their
    /// lines whole.
    std::optional<QRectF> markedArea() const;
    /// That area for a pen of any width: a curve is flattened whole before it is clipped, even one
    /// dot wide.
    std::optional<QRectF> reachedArea() const;

    QPointF map(QPointF model) const;
    QRectF map(const QRectF& model) const;
    QPolygonF map(const QPolygonF& model) const;
    /// Unlike `map`, keeps a circle round.
    QRectF mapRound(const QRectF& model) const;

private:
    double snap(double coordinate) const;

    const PaintContext& context_;
    double dot_;
    double width_;
    double dashUnit_;
    double bias_ = 0;
};

} // namespace quimbel
