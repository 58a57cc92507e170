/*
 * Turns the closed, straight-sided outlines of painters into CAD entities, by the outline mode in
 * force and the drawing's quality. takeOutline either declines an outline, leaving it to be
 * stroked in the usual way, or answers for it entirely. What it accepts becomes one closed
 * polyline, separate sides, or nothing at all. Points pass through onDrawing on their way to the
 * entities, which go on the current layer.
 */
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_line_types.h"

namespace quimbel {

bool CadBuilder::takeOutline(const QPolygonF& corners, const CurvedStroke& stroke)
{
    const bool wireFrame = option().Qualite == TQualite::qFilaire;
    // Custom dashes are drawn dash by dash.
    if (outlines_ == Outlines::Painted || corners.size() < 2 ||
        cadLineTypeName(thinLineTypes, stroke.style).isEmpty())
        return false;
    // The improved quality shows an end square by its fill alone.
    if (outlines_ == Outlines::PinEnds && !wireFrame)
        return true;
    if (outlines_ == Outlines::Sides && !wireFrame) {
        addSides(corners, stroke);
        return true;
    }
    addEntity(closedOutline(corners, stroke));
    return true;
}

cad::Entity CadBuilder::closedOutline(const QPolygonF& corners, const CurvedStroke& stroke) const
{
    const bool wireFrame = option().Qualite == TQualite::qFilaire;
    cad::Polyline outline{{}, true};
    for (const QPointF corner : corners)
        outline.vertices.push_back({onDrawing(corner)});
    cad::Entity entity{{}, layer_, cad::Color::of(stroke.color.rgb())};
    switch (outlines_) {
    case Outlines::Zones:
        // The thin line types serve in both qualities; only the width tells them apart.
        entity.lineType = cadLineTypeName(thinLineTypes, stroke.style);
        outline.width = wireFrame ? 0 : stroke.width;
        break;
    case Outlines::PinEnds:
        outline.kind = cad::Polyline::Kind::Heavy;
        break;
    case Outlines::ArrowHeads:
        outline.width = wireFrame ? 0 : stroke.width;
        break;
    case Outlines::Sides:
        // Dashed as the lines beside it are; a continuous frame needs no type.
        if (stroke.style != TStyloStyle::pSolid)
            entity.lineType = cadLineTypeName(thinLineTypes, stroke.style);
        break;
    case Outlines::Painted:
    case Outlines::Plain:
        break;
    }
    entity.shape = std::move(outline);
    return entity;
}

void CadBuilder::addSides(const QPolygonF& corners, const CurvedStroke& stroke)
{
    for (qsizetype corner = 0; corner < corners.size(); ++corner) {
        // The modulo closes the outline: with four corners, the last side joins corner 3 to corner
        // 0.
        const QLineF side(corners[corner], corners[(corner + 1) % corners.size()]);
        if (takeStroke(side, stroke.style, stroke.color, stroke.width))
            continue;
        // A side that takeStroke declines is still drawn, as an open polyline of the stroke's
        // width.
        const cad::Polyline straight{
            {{onDrawing(side.p1())}, {onDrawing(side.p2())}}, false, stroke.width};
        addEntity({straight, layer_, cad::Color::of(stroke.color.rgb())});
    }
}

} // namespace quimbel
