/*
 * Mirrors, turns and scales points in place, and computes midpoints and axis vectors. Quarter
 * turns only swap and negate integer offsets, so they add no rounding; other angles go through
 * polar coordinates and are rounded. Scaling is relative to the model's origin, not to a centre.
 */
#include "core/foundation/geometry/transform.h"

#include <cmath>
#include <numbers>

namespace quimbel {

namespace {

/// The direction is taken in whole degrees; stored drawings were made with that rounding.
TPoint turnedByAnyAngle(TPoint offset, TPoint centre, int degrees)
{
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    const double radius = std::hypot(offset.X, offset.Y);
    // The point is the centre itself; going on would divide by zero.
    if (radius == 0)
        return centre;

    // `acos` gives only 0 to 180 degrees, so the sign is taken from Y. An offset of (0, -100)
    // reads as 90, becomes -90, and a turn of 45 leaves it at -45, up and to the right.
    const int unsignedDirection = roundToInt(std::acos(offset.X / radius) / radiansPerDegree);
    const double direction = offset.Y < 0 ? -unsignedDirection : unsignedDirection;
    const double angle = (direction + degrees) * radiansPerDegree;
    return {roundToInt(centre.X + radius * std::cos(angle)),
            roundToInt(centre.Y + radius * std::sin(angle))};
}

} // namespace

void MiroirPoint(TPoint& point, TPoint centre, bool Hori)
{
    // The doubling is done in 64 bits because it may exceed an `int` even when the result fits.
    // About 100, 130 goes to 70.
    if (Hori)
        point.X = checkedInt(std::int64_t{2} * centre.X - point.X);
    else
        point.Y = checkedInt(std::int64_t{2} * centre.Y - point.Y);
}

void TournerPoint(TPoint& point, TPoint centre, int degrees)
{
    const TPoint offset = point - centre;
    // The remainder keeps the sign of `degrees`, hence the paired cases; 450 counts as 90.
    switch (degrees % 360) {
    case 0:
        break;
    case 90:
    case -270:
        // Y grows downward, so an offset of (10, 0) becomes (0, 10): from the right to below.
        point = {checkedSub(centre.X, offset.Y), checkedAdd(centre.Y, offset.X)};
        break;
    case 180:
    case -180:
        point = centre - offset;
        break;
    case 270:
    case -90:
        point = {checkedAdd(centre.X, offset.Y), checkedSub(centre.Y, offset.X)};
        break;
    default:
        point = turnedByAnyAngle(offset, centre, degrees);
    }
}

void AgrandirEntier(int& value, bool Plus, double factor)
{
    // Doubling stays in integers, and halving drops the remainder toward zero: 7 gives 3, and -7
    // gives -3. Doubling then halving restores a value, but the reverse loses an odd unit. Other
    // factors round, and must not be zero when dividing.
    if (factor == 2)
        value = Plus ? checkedMul(value, 2) : value / 2;
    else
        value = roundToInt(Plus ? value * factor : value / factor);
}

void AgrandirPoint(TPoint& point, bool Plus, double factor)
{
    AgrandirPointSens(point, Plus, TDirHV::dirHV, factor);
}

void AgrandirPointSens(TPoint& point, bool Plus, TDirHV direction, double factor)
{
    // Testing for the opposite axis lets `dirHV` pass both conditions.
    if (direction != TDirHV::dirV)
        AgrandirEntier(point.X, Plus, factor);
    if (direction != TDirHV::dirH)
        AgrandirEntier(point.Y, Plus, factor);
}

TPoint MilieuDeuxPoints(TPoint p, TPoint q)
{
    // The sum needs 64 bits, but half of it always fits in an `int`. Halves go toward zero: 1 and
    // 2 give 1.
    return {int((std::int64_t{p.X} + q.X) / 2), int((std::int64_t{p.Y} + q.Y) / 2)};
}

TPoint vectorToward(TSens direction, int length)
{
    switch (direction) {
    case TSens::haut:
        return -TPoint{0, length};
    case TSens::bas:
        return {0, length};
    case TSens::droite:
        return {length, 0};
    case TSens::gauche:
        return -TPoint{length, 0};
    default:
        return {};
    }
}

} // namespace quimbel
