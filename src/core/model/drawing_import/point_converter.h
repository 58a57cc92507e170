#pragma once

#include "core/foundation/geometry/point.h"

#include <QPointF>
#include <QTransform>

#include <stdexcept>

namespace quimbel {

/// A converted coordinate beyond what a folio can hold. The entity is skipped, never half drawn.
class OutOfRange : public std::runtime_error {
public:
    OutOfRange() : std::runtime_error("coordinate out of range") {}
};

/// Takes points of an entity's own coordinates to those of the schematic: through the inserts that
/// hold it, scaled by the conversion factor, and with Y turned to point down.
class PointConverter {
public:
    /// Leaves room for the sums and differences that measuring and centring a folio make.
    static constexpr double largest = 1e9;

    PointConverter(int factor, const QTransform& transform) : factor_(factor), transform_(transform)
    {
    }

    TPoint operator()(QPointF point) const { return scaled(placed(point)); }
    /// In the coordinates of the layout, before scaling.
    QPointF placed(QPointF point) const { return transform_.map(point); }
    /// A point already in the coordinates of the layout.
    TPoint scaled(QPointF point) const;
    /// A length, times the conversion factor and the insert's mean scale.
    int length(double value) const;
    int factorLength(double value) const;
    /// The direction that an angle of the entity takes, in degrees.
    double angle(double degrees) const;
    bool mirrors() const { return transform_.determinant() < 0; }
    double xScale() const;

private:
    int factor_;
    QTransform transform_;
};

/// Halves to the even neighbour; a value beyond `PointConverter::largest` is OutOfRange.
int roundChecked(double value);

} // namespace quimbel
