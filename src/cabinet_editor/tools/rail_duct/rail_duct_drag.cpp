/*
 * Turns pointer moves into changes of one lifted rail or duct. The drag keeps a copy of the object
 * as it was taken; while the left button holds an end, each move works out a fresh origin and
 * length from that copy, and otherwise it shifts the object and its carried symbols by the step
 * since the last point. On release, an option can warn about a reserved zone. The label has its
 * own drag, which changes only the label's position.
 */
#include "cabinet_editor/tools/rail_duct/rail_duct_drag.h"

#include "cabinet_editor/tools/rail_duct/rail_duct_kind.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/interaction/messages.h"

namespace quimbel::mokran {

namespace {

/// Along the object's axis: X for a level one, Y for an upright one.
int& alongOf(TPoint& point, const TCustomRG& object)
{
    return object.IsHorizontal() ? point.X : point.Y;
}

int along(TPoint point, const TCustomRG& object)
{
    return alongOf(point, object);
}

// The start end is the one at `Origine`. Any other side is treated as the far end, so the caller
// checks first that the part is an end.
bool isStartEnd(const TCustomRG& object, TPositionSD end)
{
    return object.IsHorizontal() ? end == TPositionSD::cote1 : end == TPositionSD::cote4;
}

} // namespace

std::optional<Stretch> stretchedEnd(const TCustomRG& start, TPositionSD end, TPoint to,
                                    double scale)
{
    const int origin = along(start.Origine, start);
    if (isStartEnd(start, end)) {
        // Pointer offsets are at the folio's scale, `Longueur` is not, hence the division. With
        // origin 2000, length 10000 and scale 0.5, dragging to 3000 gives 10000 - 1000 / 0.5 =
        // 8000, and the far end stays at 7000.
        const int offset = along(to, start) - origin;
        const int length = start.Dim.Longueur - roundToInt(offset / scale);
        if (length <= shortestRailOrDuct)
            return {};
        TPoint moved = start.Origine;
        alongOf(moved, start) = origin + offset;
        return Stretch{moved, length};
    }
    const int farEnd = origin + roundToInt(start.Dim.Longueur * scale);
    // With the same object, whose far end lies at 7000, dragging to 8000 gives 10000 + 1000 / 0.5
    // = 12000. The origin is fixed here, so a short length can simply be clamped.
    const int length = start.Dim.Longueur + roundToInt((along(to, start) - farEnd) / scale);
    return Stretch{start.Origine, std::max(length, shortestRailOrDuct)};
}

template <typename Object>
RailDuctDrag<Object>::RailDuctDrag(const CabinetPick& pick, Hit<Object> hit)
    : LiveDrag(pick.host, RailDuctKind<Object>::moveOperation()), host_(pick.host),
      object_(lift(*hit)), start_(*hit), part_(hit.part),
      scale_(pick.host.document().EchelleFolio(hit->Folio)), last_(pick.event.snapped)
{
    if constexpr (RailDuctKind<Object>::carriesSymbols) {
        if (object_.IsLongueurChange(part_) && pick.event.button == Qt::LeftButton)
            return;
        for (const TSymbole* symbol : host_.document().ListS.onFolio(object_.Folio)) {
            if (start_.SymboleSurRail(*symbol, scale_))
                carried_.push_back(&lift(*symbol));
        }
    }
}

template <typename Object>
void RailDuctDrag<Object>::move(const PointerEvent& event)
{
    const TPoint to = event.snapped;
    if (to == last_)
        return;
    // The step is measured before `last_` advances, or it would be zero.
    const TPoint offset = VecteurContraint(last_, to, event.modifiers);
    last_ = to;
    const bool stretching = event.buttons == Qt::LeftButton && object_.IsLongueurChange(part_);
    if (stretching)
        stretch(to);
    else
        moveBy(offset);
}

template <typename Object>
void RailDuctDrag<Object>::stretch(TPoint to)
{
    // Computed from `start_` rather than from the live object, so rounding does not build up from
    // move to move.
    const std::optional<Stretch> stretched = stretchedEnd(start_, part_, to, scale_);
    if (!stretched)
        return;
    object_.Origine = stretched->origin;
    object_.Dim.Longueur = stretched->length;
    host_.AfficherTexteBarreEtat(object_.TexteLongueur(0));
}

template <typename Object>
void RailDuctDrag<Object>::moveBy(TPoint offset)
{
    object_.Deplacer(offset);
    for (TSymbole* symbol : carried_)
        symbol->Deplacer(offset);
}

template <typename Object>
void RailDuctDrag<Object>::drop()
{
    if (host_.options().RGAvertirSurZoneR && isOnReservedZone(host_.document(), object_))
        AfficherBoiteMessage(RailDuctKind<Object>::onZoneWarning(), MessageKind::Warning);
}

template <typename Object>
RailDuctLabelDrag<Object>::RailDuctLabelDrag(const CabinetPick& pick, const Object& object)
    : LiveDrag(pick.host, tr("Déplacer un champ")), object_(lift(object)),
      grip_(object.Champ.Pos, pick.event)
{
}

template class RailDuctDrag<TRail>;
template class RailDuctDrag<TGoulotte>;
template class RailDuctLabelDrag<TRail>;
template class RailDuctLabelDrag<TGoulotte>;

} // namespace quimbel::mokran
