#include "core/formats/cad/hpgl/hpgl_wedge.h"

#include "core/formats/cad/flat/curves.h"

#include <QtMath>

#include <cmath>

namespace quimbel::cad {
namespace {

constexpr double circleDegrees = 360;
/// A bulge holds at most a half turn.
constexpr double widestPiece = 180;

} // namespace

std::vector<Vertex> wedgeOutline(QPointF centre, double radius, double start, double sweep)
{
    if (std::abs(sweep) >= circleDegrees) {
        const QPointF reach = directionOf(start) * radius;
        return {{centre + reach, 1}, {centre - reach, 1}};
    }
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / widestPiece)));
    const double piece = sweep / pieces;
    std::vector<Vertex> outline = {{centre}};
    for (int index = 0; index <= pieces; ++index) {
        const double bulge = index < pieces ? std::tan(qDegreesToRadians(piece) / 4) : 0;
        outline.push_back({centre + directionOf(start + piece * index) * radius, bulge});
    }
    return outline;
}

} // namespace quimbel::cad
