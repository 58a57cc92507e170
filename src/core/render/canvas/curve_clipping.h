#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

/// At a high zoom a circle may be hundreds of screens round, and a rasteriser walks all of it:
/// these find the parts of a curve that can mark the device.
namespace quimbel {

/// An arc of an ellipse on the device. Angles are in degrees, counter-clockwise as seen, from the
/// X axis, and parametric: a point is at `centre + (rx cos a, -ry sin a)`.
struct DeviceArc {
    QPointF centre;
    double rx = 0;
    double ry = 0;
    double start = 0;
    double sweep = 360;
};

/// A stretch of an arc, in degrees along its sweep from its start.
struct AngleSpan {
    double from = 0;
    double to = 0;

    bool operator==(const AngleSpan&) const = default;
};

/// Whether the whole ellipse lies within `area`.
bool liesWithin(const DeviceArc& arc, const QRectF& area);

/// The stretches of `arc` within `area`, in their order along it; none for an arc that misses it
/// or runs round it.
QList<AngleSpan> spansWithin(const DeviceArc& arc, const QRectF& area);

/// `spans` widened to the quarters of the ellipse that they touch, merged where they meet: a curve
/// is drawn a quarter at a time, and a whole quarter is drawn just as it is in the whole curve.
QList<AngleSpan> toQuarters(const DeviceArc& arc, const QList<AngleSpan>& spans);

/// The point `along` degrees from the start of `arc`.
QPointF pointAlong(const DeviceArc& arc, double along);

/// The length of `arc` from its start to `along` degrees.
double lengthTo(const DeviceArc& arc, double along);

/// Points on the true curve, close enough that no chord strays from it by more than `tolerance`.
QPolygonF pointsAlong(const DeviceArc& arc, const AngleSpan& span, double tolerance);

} // namespace quimbel
