/*
 * Paints contours, arcs, zones and curves: each `paint` turns the model's line and interior into a
 * stroke and a fill, scales the width by `CoefTrait` and hands the geometry to the canvas. Custom
 * dashes have no lengths here, so contours and zones in those styles are skipped, whereas arcs
 * take the width of a solid line. The handles of a curve under edit are drawn by a call of their
 * own.
 */
#include "core/render/drawing/outline_painter.h"

#include "core/model/drawing/arc.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/zone.h"
#include "core/render/canvas/shapes.h"

#include <QPainterPath>

#include <cmath>

namespace quimbel {
namespace {

constexpr double handleReach = 50;

/// Only conductors and drawn lines have lengths for custom dashes.
bool hasCustomDashes(TStyloStyle style)
{
    return style == TStyloStyle::pPointPerso || style == TStyloStyle::pPointBiColor;
}

TBrushStyle brushOf(TArcStyle style)
{
    // There is no `default`, so that a compiler can warn when a style is added; `asExterieur` and
    // `asCamVide` leave the inside clear.
    switch (style) {
    case TArcStyle::asExterieur:
    case TArcStyle::asCamVide:
        break;
    case TArcStyle::asPlein:
        return TBrushStyle::bsSolid;
    case TArcStyle::asDiagCross:
        return TBrushStyle::bsDiagCross;
    case TArcStyle::asBDiagonal:
        return TBrushStyle::bsBDiagonal;
    case TArcStyle::asHorizontal:
        return TBrushStyle::bsHorizontal;
    case TArcStyle::asFDiagonal:
        return TBrushStyle::bsFDiagonal;
    case TArcStyle::asVertical:
        return TBrushStyle::bsVertical;
    case TArcStyle::asCross:
        return TBrushStyle::bsCross;
    }
    return TBrushStyle::bsClear;
}

void DessinerFlecheCourbe(const PaintContext& context, const TCourbeExtremite& arrow, TPoint end,
                          double inwardAngle, const Stroke& stroke)
{
    const QPointF tip = toPointF(end);
    // The sine is negated because y grows downward on the sheet. With `Dim` = 100, an end at (500,
    // 500) and an angle of 0, the back of the head is at (600, 500), its tip at (500, 500) and its
    // size is 200.
    const QPointF inward(std::cos(inwardAngle), -std::sin(inwardAngle));
    const bool filled = arrow.Tipe == TCourbeTypeExtremite::beFleche02;
    drawArrowHead(context, tip + inward * arrow.Dim, tip, 2.0 * arrow.Dim, stroke,
                  filled ? Fill::solid(stroke.color) : Fill{});
}

} // namespace

void paint(const PaintContext& context, const TContour& contour)
{
    if (hasCustomDashes(contour.Style))
        return;
    drawLine(context, toPointF(contour.A1), toPointF(contour.A2),
             {context.symbolColor(contour.Color), contour.Width * context.settings.CoefTrait,
              contour.Style});
}

void paint(const PaintContext& context, const TArc& arc)
{
    const TStyloStyle style = arc.Trait.Style;
    // CAD drawings give dashed arcs their width too.
    const bool solid =
        style == TStyloStyle::pSolid || hasCustomDashes(style) || context.strokeSink != nullptr;
    const Stroke stroke{context.symbolColor(arc.Trait.Color),
                        solid ? arc.Trait.Width * context.settings.CoefTrait : 0, style};
    const Fill fill{arc.Interieur.Color, brushOf(arc.Interieur.Style)};
    const ArcShape shape{toPointF(arc.Pos), std::abs(double(arc.Rayon)), double(arc.startAngle()),
                         double(arc.sweep())};

    // A full circle is drawn as an ellipse, without the radii that a pie would add, unless it is
    // `asCamVide`. This test comes before the one for `asExterieur`, which therefore sees only
    // partial arcs and leaves them open; the rest are closed as sectors.
    if (arc.IsCercle() && arc.Interieur.Style != TArcStyle::asCamVide)
        drawEllipse(context, squareAround(shape.centre, shape.radius), stroke, fill);
    else if (arc.Interieur.Style == TArcStyle::asExterieur)
        drawArc(context, shape, stroke);
    else
        drawPie(context, shape, stroke, fill);
}

void paint(const PaintContext& context, const TZoneDessin& zone)
{
    // The fill is skipped along with the outline.
    if (hasCustomDashes(zone.Trait.Style))
        return;

    // `ColorDef` decides for the line and the interior together: set, both go through
    // `symbolColor`; otherwise both keep their own colour.
    const auto shown = [&](TColor own) {
        return zone.Trait.ColorDef ? context.symbolColor(own) : own;
    };
    QPolygonF corners;
    corners.reserve(zone.LPt.count());
    for (const TPoint corner : zone.LPt)
        corners << toPointF(corner);
    drawPolygon(
        context, corners,
        {shown(zone.Trait.Color), zone.Trait.Width * context.settings.CoefTrait, zone.Trait.Style},
        {shown(zone.Interieur.Color), zone.Interieur.Style});
}

void paint(const PaintContext& context, const TCourbe& curve)
{
    const Stroke stroke{context.symbolColor(curve.Color), curve.Width * context.settings.CoefTrait};
    QPainterPath path(toPointF(curve.A1));
    path.cubicTo(toPointF(curve.Pc1), toPointF(curve.Pc2), toPointF(curve.A2));
    drawPath(context, path, stroke);

    // Each tangent is used as the angle from the end back into the curve, which is what
    // `inwardAngle` expects.
    if (curve.HasExtremiteA1())
        DessinerFlecheCourbe(context, curve.Extrem1, curve.A1, curve.TangenteBezierA1(), stroke);
    if (curve.HasExtremiteA2())
        DessinerFlecheCourbe(context, curve.Extrem2, curve.A2, curve.TangenteBezierA2(), stroke);
}

void DessinerPoignees(const PaintContext& context, const TCourbe& curve)
{
    // `squareAround` takes half a side, as its use with a circle's radius shows, so a reach of 50
    // makes squares 100 wide.
    for (const TPoint control : {curve.Pc1, curve.Pc2})
        drawRectangle(context, squareAround(toPointF(control), handleReach), {curve.Color});
}

} // namespace quimbel
