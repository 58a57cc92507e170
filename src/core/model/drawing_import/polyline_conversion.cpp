#include "core/model/drawing_import/shape_conversion.h"

#include "core/formats/cad/flat/curves.h"

#include <cmath>

namespace quimbel {
namespace {

/// Below it, "Simplifier les petits demi-cercles" draws a side as a straight line.
constexpr double smallestBulge = 0.01;

/// The true arc of a bulged side, worked out in the layout's coordinates (Y up), where a positive
/// bulge turns anticlockwise from the first point to the second.
TArc bulgeArc(QPointF from, QPointF to, double bulge, const PointConverter& convert)
{
    const std::optional<cad::BulgeArc> arc = cad::arcOfBulge(from, to, bulge);
    if (!arc)
        throw OutOfRange(); // A bulge that is no number: the entity is skipped.
    return TArc(convert.scaled(arc->centre), convert.factorLength(arc->radius),
                roundChecked(arc->start), roundChecked(arc->end));
}

bool drawsArc(double bulge, bool simplifySmallBulges)
{
    return simplifySmallBulges ? std::abs(bulge) > smallestBulge : bulge != 0;
}

std::vector<TDessinDsT> fullCircle(QPointF first, QPointF second, const ShapeContext& context)
{
    const TPoint a = context.convert.scaled(first);
    const TPoint b = context.convert.scaled(second);
    const TPoint centre{int((std::int64_t{a.X} + b.X) / 2), int((std::int64_t{a.Y} + b.Y) / 2)};
    const int radius = roundChecked(std::hypot(double(a.X) - b.X, double(a.Y) - b.Y) / 2);
    return {arcDrawing(TArc(centre, radius, 0, 360), context)};
}

} // namespace

std::vector<TDessinDsT> convertPolyline(const cad::Polyline& polyline, const ShapeContext& context,
                                        bool simplifySmallBulges)
{
    const std::vector<cad::Vertex>& vertices = polyline.vertices;
    // A mirroring insert turns every side the other way round.
    const double turn = context.convert.mirrors() ? -1 : 1;
    QPolygonF placed;
    for (const cad::Vertex& vertex : vertices)
        placed << context.convert.placed(vertex.point);

    if (vertices.size() == 2 && vertices[0].bulge == 1 && vertices[1].bulge == 1)
        return fullCircle(placed[0], placed[1], context);

    std::vector<TDessinDsT> drawings;
    const auto addSide = [&](QPointF from, QPointF to, double bulge) {
        if (drawsArc(bulge * turn, simplifySmallBulges) && from != to)
            drawings.push_back(
                arcDrawing(bulgeArc(from, to, bulge * turn, context.convert), context));
        else
            drawings.push_back(lineDrawing(context.convert.scaled(from), context.convert.scaled(to),
                                           context, context.look.style));
    };
    for (qsizetype index = 0; index + 1 < placed.size(); ++index)
        addSide(placed[index], placed[index + 1], vertices[index].bulge);
    // The closing side keeps its bulge: a rounded outline stays round where it closes.
    if (polyline.closed && placed.size() > 2)
        addSide(placed.back(), placed.front(), vertices.back().bulge);
    return drawings;
}

} // namespace quimbel
