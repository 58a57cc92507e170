/*
 * Reshapes or moves a Bezier curve or a closed outline according to the part that was grabbed.
 * Nothing is written until the pointer leaves the grab pixel. A single point then goes to the
 * constrained pointer, while a side or a whole shape is rebuilt from the starting copy and the
 * total shift.
 */
#include "symbol_editor/tools/moving/shape_drags.h"

#include "core/foundation/text/translate.h"
#include "core/render/drawing/outline_painter.h"
#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

CurveDrag::CurveDrag(SymbolHost& host, const TCourbe& curve, TPositionSD part,
                     const PointerEvent& grab)
    : LiveDrag(host, tr("Déplacer une courbe de Bezier")), curve_(lift(curve)), start_(curve),
      part_(part), reference_(grab.snappedTo(finestStep)), grip_(grab), grabbed_(grab.pixel)
{
}

void CurveDrag::move(const PointerEvent& event)
{
    moved_ = moved_ || event.pixel != grabbed_;
    if (!moved_)
        return;
    const TPoint point = constrainedPoint(event, reference_);
    switch (part_) {
    case TPositionSD::BzA1:
        curve_.A1 = point;
        break;
    case TPositionSD::BzA2:
        curve_.A2 = point;
        break;
    case TPositionSD::BzPc1:
        curve_.Pc1 = point;
        break;
    case TPositionSD::BzPc2:
        curve_.Pc2 = point;
        break;
    default:
        // `follow` gives the shift since the grab, so the start is restored first: shifts of 10
        // and then 15 would otherwise add up to 25.
        curve_ = start_;
        curve_.Deplacer(grip_.follow(event));
        break;
    }
}

void CurveDrag::paintOverlay(const PaintContext& context) const
{
    LiveDrag::paintOverlay(context);
    if (part_ != TPositionSD::BzCbe)
        DessinerPoignees(context, curve_);
}

Overlay CurveDrag::afterDrop() const
{
    if (moved_)
        return {};
    // The overlay holds its own copy of the curve, so painting it does not depend on the drag
    // still existing.
    return [curve = curve_](const PaintContext& context) { DessinerPoignees(context, curve); };
}

ZoneDrag::ZoneDrag(SymbolHost& host, const Hit<TZoneDessin>& hit, const PointerEvent& grab)
    : LiveDrag(host, tr("Déplacer un contour fermé")), zone_(lift(*hit)), start_(*hit),
      part_(hit.part), corner_(hit.index), reference_(grab.snapped), grip_(grab),
      grabbed_(grab.pixel)
{
}

void ZoneDrag::move(const PointerEvent& event)
{
    moved_ = moved_ || event.pixel != grabbed_;
    if (!moved_)
        return;
    const int corners = start_.LPt.count();
    const std::size_t here = std::size_t(corner_);
    // The last side wraps round: with 4 corners, side 3 joins corners 3 and 0.
    const std::size_t next = std::size_t((corner_ + 1) % corners);
    zone_.LPt = start_.LPt;
    if (part_ == TPositionSD::pBout1) {
        zone_.LPt[here] = constrainedPoint(event, reference_);
        return;
    }
    const TPoint shift = grip_.follow(event);
    if (part_ == TPositionSD::pEntre) {
        zone_.LPt[here] = start_.LPt[here] + shift;
        zone_.LPt[next] = start_.LPt[next] + shift;
    } else {
        zone_.Deplacer(shift);
    }
}

} // namespace quimbel::plenor
