/*
 * Moves outlines and arcs that `lift` has made editable. The constructors gather what has to
 * follow and where it stood; `move` then works from those starting positions, so repeated events
 * do not add up. Joined outlines are first turned by `endAt`, which lets them follow by their `A2`
 * alone.
 */
#include "symbol_editor/tools/moving/outline_drags.h"

#include "core/foundation/text/translate.h"
#include "symbol_editor/tools/constrained_point.h"
#include "symbol_editor/tools/moving/outline_ends.h"

namespace quimbel::plenor {

OutlineCornerDrag::OutlineCornerDrag(SymbolHost& host, TPoint corner, const PointerEvent& grab,
                                     const QString& operation)
    : LiveDrag(host, operation), grabbed_(grab.pixel)
{
    const TListContour& outlines = host.symbol().LCo;
    for (const int index : ContoursAuPoint(outlines, corner)) {
        TContour& outline = lift(outlines[std::size_t(index)]);
        // Turned before anything moves, while the corner still equals one of the ends.
        endAt(outline, corner);
        outlines_.push_back(&outline);
    }
}

void OutlineCornerDrag::move(const PointerEvent& event)
{
    // The corner goes to the snapped pointer: Ctrl and Alt do not apply.
    moved_ = moved_ || event.pixel != grabbed_;
    if (!moved_)
        return;
    for (TContour* outline : outlines_)
        outline->A2 = event.snapped;
}

OutlineLineDrag::OutlineLineDrag(SymbolHost& host, int index, const PointerEvent& grab)
    : LiveDrag(host, tr("Déplacer un contour")),
      outline_(lift(host.symbol().LCo.at(std::size_t(index)))), start_(outline_), grip_(grab)
{
    const TListContour& outlines = host.symbol().LCo;
    for (const int other : ContoursAdjacents(outlines, index)) {
        TContour& joined = lift(outlines[std::size_t(other)]);
        endAt(joined, joined.A1 == start_.A1 || joined.A2 == start_.A1 ? start_.A1 : start_.A2);
        joined_.emplace_back(&joined, joined.A2);
    }
}

void OutlineLineDrag::move(const PointerEvent& event)
{
    // A shift of (0, 50) takes (0, 0)-(100, 0) to (0, 50)-(100, 50) and a neighbour's end at (100,
    // 0) to (100, 50); the neighbour's other end stays.
    const TPoint shift = grip_.follow(event);
    outline_.A1 = start_.A1 + shift;
    outline_.A2 = start_.A2 + shift;
    for (auto& [joined, end] : joined_)
        joined->A2 = end + shift;
}

ArcDrag::ArcDrag(SymbolHost& host, const TArc& arc, TPositionSD part, const PointerEvent& grab)
    : LiveDrag(host, tr("Déplacer un arc")), arc_(lift(arc)), start_(arc), part_(part), grip_(grab),
      grabbed_(grab.pixel)
{
}

void ArcDrag::move(const PointerEvent& event)
{
    const TPoint shift = grip_.follow(event);
    moved_ = moved_ || event.pixel != grabbed_;
    if (part_ == TPositionSD::pBout1 || part_ == TPositionSD::pBout2) {
        // An end takes the angle of the pointer itself, so without this test a plain click could
        // turn it. The whole arc needs no test: its grip gives a zero shift until the pointer
        // moves.
        if (!moved_)
            return;
        const int angle = arc_.Alpha(event.snappedTo(finestStep));
        (part_ == TPositionSD::pBout1 ? arc_.Debut : arc_.Fin) = angle;
        return;
    }
    arc_.Pos = start_.Pos + shift;
}

} // namespace quimbel::plenor
