/*
 * Turns the simple shapes of a CAD file into the strokes and arcs of a folio. Each converter maps
 * points and lengths through context.convert and takes colour, width and line style from
 * context.look. Straight pieces are built by lineDrawing and arcs by arcDrawing, while a full
 * circle gets its own drawing.
 */
#include "core/model/drawing_import/shape_conversion.h"

#include <cmath>

namespace quimbel {

TDessinDsT lineDrawing(TPoint from, TPoint to, const ShapeContext& context, TStyloStyle style)
{
    TTraitStyle trait;
    trait.ColorT = context.look.color;
    trait.Width = context.look.width;
    trait.StyleL = style;
    // The border style stays clear here, and convertLine and convertPoints turn it solid on the
    // drawing they get back. The edges of convertCorners keep it clear.
    trait.StyleR = TPenStyle::psClear;
    trait.BrushInt = TBrushStyle::bsClear;
    return TDessinDsT(context.folio, TDessinSansTexte::dst_lign, from, to, trait);
}

TDessinDsT arcDrawing(TArc arc, const ShapeContext& context)
{
    arc.Trait = {context.look.width, context.look.color, TStyloStyle::pSolid};
    arc.Interieur = {context.look.color, TArcStyle::asExterieur};
    arc.Simplifier();
    TDessinDsT drawing;
    drawing.Folio = context.folio;
    drawing.DepuisArc(arc);
    return drawing;
}

std::vector<TDessinDsT> convertLine(const cad::Line& line, const ShapeContext& context)
{
    TDessinDsT drawing = lineDrawing(context.convert(line.from), context.convert(line.to), context,
                                     context.look.style);
    drawing.Style.StyleR = TPenStyle::psSolid;
    return {drawing};
}

std::vector<TDessinDsT> convertCorners(const QPolygonF& corners, const ShapeContext& context)
{
    std::vector<TPoint> points;
    for (const QPointF corner : corners) {
        const TPoint point = context.convert(corner);
        // Corners are compared after conversion, so two that differ in the file but fall on one
        // folio point count as one.
        if (points.empty() || points.back() != point)
            points.push_back(point);
    }
    // The loop below closes the outline itself, so a repeated first corner at the end would add an
    // edge of no length. The size test keeps one point when all corners coincide.
    while (points.size() > 1 && points.back() == points.front())
        points.pop_back();

    std::vector<TDessinDsT> edges;
    if (points.size() < 2)
        return edges;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const TPoint to = points[(index + 1) % points.size()];
        // Two points give one edge, since the way back would draw it twice: A, B, B, A is reduced
        // to A, B and yields A to B alone.
        if (points.size() > 2 || index == 0)
            edges.push_back(lineDrawing(points[index], to, context, TStyloStyle::pSolid));
    }
    return edges;
}

std::vector<TDessinDsT> convertCircle(const cad::Circle& circle, const ShapeContext& context)
{
    const int radius = context.convert.length(circle.radius);
    const TPoint centre = context.convert(circle.centre);
    TTraitStyle trait;
    trait.ColorT = context.look.color;
    trait.Width = context.look.width;
    trait.StyleL = context.look.style;
    // The shared painters draw a circle's outline by its border style.
    trait.StyleR = TPenStyle::psSolid;
    trait.BrushInt = TBrushStyle::bsClear;
    // The circle is given by the corners of its box: centre (100, 100) with radius 30 gives (70,
    // 70) and (130, 130).
    return {TDessinDsT(context.folio, TDessinSansTexte::dst_cerc, centre - TPoint{radius, radius},
                       centre + TPoint{radius, radius}, trait)};
}

std::vector<TDessinDsT> convertArc(const cad::Arc& arc, const ShapeContext& context)
{
    // A mirroring insert turns the arc the other way round.
    double start = context.convert.angle(arc.start);
    double end = context.convert.angle(arc.end);
    // Under a left-right mirror, 0 and 90 degrees become 180 and 90. Unswapped, they would sweep
    // 270 degrees; swapped, 90 to 180 is a quarter again.
    if (context.convert.mirrors())
        std::swap(start, end);
    TArc shape(context.convert(arc.centre), context.convert.length(arc.radius), roundChecked(start),
               roundChecked(end));
    return {arcDrawing(shape, context)};
}

std::vector<TDessinDsT> convertPoints(const QPolygonF& points, const ShapeContext& context)
{
    std::vector<TDessinDsT> segments;
    // An open run of n points gives n - 1 segments, and none for an empty run or a single point.
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        TDessinDsT segment =
            lineDrawing(context.convert(points[index]), context.convert(points[index + 1]), context,
                        context.look.style);
        segment.Style.StyleR = TPenStyle::psSolid;
        segments.push_back(segment);
    }
    return segments;
}

} // namespace quimbel
