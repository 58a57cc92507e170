/*
 * Rounds, scales and turns the coordinates, lengths and angles of an entity.
 */
#include "core/model/drawing_import/point_converter.h"

#include <QtMath>

#include <cmath>

namespace quimbel {

int roundChecked(double value)
{
    // Tested before the cast, since converting NaN or a value too large for int is undefined.
    if (!std::isfinite(value) || std::abs(value) > PointConverter::largest)
        throw OutOfRange();
    return int(std::nearbyint(value));
}

TPoint PointConverter::scaled(QPointF point) const
{
    return {roundChecked(factor_ * point.x()), -roundChecked(factor_ * point.y())};
}

int PointConverter::length(double value) const
{
    // The root of the determinant averages uneven scales: 2 by 8 gives 4.
    return roundChecked(value * factor_ * std::sqrt(std::abs(transform_.determinant())));
}

int PointConverter::factorLength(double value) const
{
    return roundChecked(value * factor_);
}

double PointConverter::angle(double degrees) const
{
    const QPointF direction(std::cos(qDegreesToRadians(degrees)),
                            std::sin(qDegreesToRadians(degrees)));
    // Subtracting the mapped origin cancels the translation, leaving only the direction.
    const QPointF turned = transform_.map(direction) - transform_.map(QPointF());
    const double result = qRadiansToDegrees(std::atan2(turned.y(), turned.x()));
    return result < 0 ? result + 360 : result;
}

double PointConverter::xScale() const
{
    return std::hypot(transform_.m11(), transform_.m12());
}

} // namespace quimbel
