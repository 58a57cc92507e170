/*
 * Builds the closed outline of a slice or a whole disc, as vertices whose bulge is the tangent of
 * a quarter of the arc's angle and stays zero for chords.
 */
#include "core/formats/cad/hpgl/hpgl_wedge.h"

#include "core/formats/cad/flat/curves.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace quimbel::cad {
namespace {

constexpr double circleDegrees = 360;
/// A bulge holds at most a half turn.
constexpr double widestPiece = 180;
/// The plotter's bounds of a chord angle.
constexpr double fewestChordDegrees = 0.5;

} // namespace

std::vector<Vertex> wedgeOutline(QPointF centre, double radius, double start, double sweep,
                                 std::optional<double> chordDegrees)
{
    const bool whole = std::abs(sweep) >= circleDegrees;
    if (whole && !chordDegrees) {
        const QPointF reach = directionOf(start) * radius;
        return {{centre + reach, 1}, {centre - reach, 1}};
    }
    if (whole)
        sweep = std::copysign(circleDegrees, sweep);
    const double widest =
        chordDegrees ? std::clamp(*chordDegrees, fewestChordDegrees, widestPiece) : widestPiece;
    // A true arc of 270 degrees needs ceil(270 / 180) = 2 pieces of 135. At least one piece keeps
    // a zero sweep from dividing by zero.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / widest)));
    const double piece = sweep / pieces;
    const double bulge = chordDegrees ? 0 : std::tan(qDegreesToRadians(piece) / 4);
    std::vector<Vertex> outline;
    if (!whole)
        outline.push_back({centre});
    // A whole turn closes onto its first vertex, so its end is not repeated; a slice adds it
    // before returning to the centre.
    const int last = whole ? pieces - 1 : pieces;
    for (int index = 0; index <= last; ++index)
        outline.push_back(
            {centre + directionOf(start + piece * index) * radius, index < pieces ? bulge : 0});
    return outline;
}

} // namespace quimbel::cad
