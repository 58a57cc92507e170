/*
 * Evaluates a cubic curve and answers geometric questions about it. The hit test works on the
 * points of sampleBezier, which come from PointBezier, while the tangent needs only the control
 * points and AngleVecteur.
 */
#include "core/model/drawing/bezier.h"

#include "core/foundation/geometry/distance.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quimbel {

namespace {

constexpr int bezierSampleStep = 8;
/// Reached only by a curve several times the size of the largest sheet.
constexpr double maxBezierSamples = 100'000;

} // namespace

TPoint PointBezier(const TTabBezier& curve, double t)
{
    const double u = 1 - t;
    const auto blend = [&](int TPoint::*axis) {
        // The weights add up to 1, and at 0 and 1 all but one vanish, so the curve meets its two
        // ends exactly.
        return roundToInt(u * u * u * curve[0].*axis + 3 * t * u * u * curve[1].*axis +
                          3 * t * t * u * curve[2].*axis + t * t * t * curve[3].*axis);
    };
    return {blend(&TPoint::X), blend(&TPoint::Y)};
}

TListPoint sampleBezier(const TTabBezier& curve)
{
    const double polygon = DistancePoints(curve[0], curve[1]) + DistancePoints(curve[1], curve[2]) +
                           DistancePoints(curve[2], curve[3]);
    // The control polygon is never shorter than the curve, so the samples average at most 8 units
    // apart: a polygon of 800 gives 100. The lower bound still yields the end point for a curve
    // shrunk to a point, and clamping before the cast keeps the value within int.
    const int count = int(std::clamp(polygon / bezierSampleStep, 1.0, maxBezierSamples));
    TListPoint samples;
    samples.reserve(count);
    for (int index = 1; index <= count; ++index)
        samples.push_back(PointBezier(curve, double(index) / count));
    return samples;
}

bool PointSurPolyBezier(const TTabBezier& curve, TPoint point, int halfSize)
{
    // The upper bound is excluded, so a half-size of 0 matches nothing. The 64-bit operands keep
    // the sums from overflowing near the limits of int.
    const auto isNear = [halfSize](std::int64_t value, std::int64_t centre) {
        return centre - halfSize <= value && value < centre + halfSize;
    };
    return std::ranges::any_of(sampleBezier(curve), [&](TPoint sample) {
        return isNear(sample.X, point.X) && isNear(sample.Y, point.Y);
    });
}

double AngleTangenteBezier(const TTabBezier& curve)
{
    // A control point that lies on its end gives no direction: the next one does.
    const auto toward = std::ranges::find_if(curve, [&](TPoint p) { return p != curve[0]; });
    // When all four points coincide the vector is null, and AngleVecteur answers π/2.
    const TPoint target = toward != curve.end() ? *toward : curve[0];
    return AngleVecteur(double(target.X) - curve[0].X, double(target.Y) - curve[0].Y);
}

double AngleVecteur(double dx, double dy)
{
    using std::numbers::pi;
    constexpr double negligible = 0.001;
    // A nearly vertical vector is settled apart, before the division by `dx`. Y grows downward, so
    // a positive `dy` points down, to 3π/2.
    if (std::abs(dx) < negligible)
        return dy > 0 ? 3 * pi / 2 : pi / 2;
    const double angle = std::atan(-dy / std::abs(dx));
    // The arctangent covers only the right half; the left half is its mirror image: (-1, -1) gives
    // π/4, then 3π/4.
    return dx < 0 ? pi - angle : angle;
}

} // namespace quimbel
