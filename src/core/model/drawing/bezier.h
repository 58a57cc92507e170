#pragma once

#include "core/model/drawing/point_list.h"

#include <array>

namespace quimbel {

/// A cubic: its start, its two control points and its end.
using TTabBezier = std::array<TPoint, 4>;

TPoint PointBezier(const TTabBezier& curve, double t);

/// Points about 0.08 mm apart, from just after the start up to the end.
TListPoint sampleBezier(const TTabBezier& curve);

/// Whether the curve passes through the square of that half-size around the point.
bool PointSurPolyBezier(const TTabBezier& curve, TPoint point, int halfSize);

/// The direction in which the curve leaves its start.
double AngleTangenteBezier(const TTabBezier& curve);

/// Of a vector of the sheet, in radians counterclockwise, from -π/2 to 3π/2.
double AngleVecteur(double dx, double dy);

} // namespace quimbel
