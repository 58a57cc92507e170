/*
 * Gives strokes their width and line type in CAD files. One path rewrites finished entities that
 * carry a line weight as polylines of equal width; the other takes a painter's line, maps it to
 * drawing coordinates and adds it to the builder as one typed entity, or declines it.
 */
#include "core/output/cad/cad_line_styles.h"

#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_line_types.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

cad::Polyline roundPolyline(QPointF centre, double radius, double width)
{
    const QPointF across(radius, 0);
    // A bulge of 1 is a half circle, so two opposite vertices on a closed polyline make the full
    // circle.
    return {{{centre + across, 1}, {centre - across, 1}}, true, width};
}

bool hasWidths(const cad::Polyline& polyline)
{
    return polyline.width != 0 || std::ranges::any_of(polyline.vertices, [](const cad::Vertex& at) {
               return at.startWidth != 0 || at.endWidth != 0;
           });
}

} // namespace

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    return centre + radius * QPointF(std::cos(radians), std::sin(radians));
}

cad::Polyline arcPolyline(const cad::Arc& arc, double width)
{
    // Brings the sweep above 0 and up to 360: from 350 to 10 degrees, -340 becomes 20. Equal
    // angles give 0, then 360, and so a full circle.
    double sweep = std::fmod(arc.end - arc.start, 360);
    if (sweep <= 0)
        sweep += 360;
    if (sweep >= 360)
        return roundPolyline(arc.centre, arc.radius, width);
    // A bulge is the tangent of a quarter of the swept angle: a sweep of 90 degrees gives tan
    // 22.5°, about 0.414.
    const double bulge = std::tan(qDegreesToRadians(sweep) / 4);
    return {{{onCircle(arc.centre, arc.radius, arc.start), bulge},
             {onCircle(arc.centre, arc.radius, arc.end)}},
            false,
            width};
}

void widenStroke(cad::Entity& entity, double millimetresPerUnit)
{
    if (entity.lineWeight <= 0)
        return;
    // The weight is in millimetres: 0.5 at 10 millimetres per unit gives a width of 0.05.
    const double width = entity.lineWeight / millimetresPerUnit;
    if (auto* polyline = std::get_if<cad::Polyline>(&entity.shape)) {
        // A polyline with any width of its own keeps it, but still loses its weight below.
        if (!hasWidths(*polyline))
            polyline->width = width;
    } else if (const auto* circle = std::get_if<cad::Circle>(&entity.shape)) {
        entity.shape = roundPolyline(circle->centre, circle->radius, width);
    } else if (const auto* arc = std::get_if<cad::Arc>(&entity.shape)) {
        entity.shape = arcPolyline(*arc, width);
    } else {
        return;
    }
    // The width now carries the thickness, so the weight goes back to the layer's. Shapes that
    // returned above keep theirs.
    entity.lineWeight = cad::weightByLayer;
}

QPointF CadBuilder::onDrawing(QPointF point) const
{
    // The painter's units are the drawing's, but for Y, which grows downwards.
    const QPointF onDevice = painter_.combinedTransform().map(point);
    return {onDevice.x(), -onDevice.y()};
}

// Returns false, with nothing added, when the caller must draw the stroke itself.
bool CadBuilder::takeStroke(const QLineF& line, TStyloStyle style, const QColor& color,
                            double width)
{
    // The dots and dash-dots of symbol outlines are wire-frame lines in either quality.
    const bool asWireFrame =
        wireFrameDots_ && (style == TStyloStyle::pDot || style == TStyloStyle::pDashDot);
    const bool wireFrameFamily = asWireFrame || option().Qualite == TQualite::qFilaire;
    const bool thin = wireFrameFamily || style == TStyloStyle::pDot;
    const QString type = cadLineTypeName(wireFrameFamily ? thinLineTypes : wideLineTypes, style);
    // Custom dashes are drawn dash by dash; continuous lines carry their type only in the
    // outlines of symbols.
    if (type.isEmpty() || (style == TStyloStyle::pSolid && !wireFrameDots_))
        return false;
    const QPointF from = onDrawing(line.p1());
    const QPointF to = onDrawing(line.p2());
    cad::Entity entity{cad::Line{from, to}, layer_, cad::Color::of(color.rgb())};
    entity.lineType = type;
    // Wide strokes become a two-vertex polyline because that shape holds a width; thin ones stay
    // plain lines.
    if (!thin)
        entity.shape = cad::Polyline{{{from}, {to}}, false, width};
    addEntity(std::move(entity));
    return true;
}

} // namespace quimbel
