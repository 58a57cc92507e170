/*
 * Places copies of a model rail or duct that follows the pointer. Every move puts the ghost under
 * the pointer with its label at the default place; a left press stores a copy of it in the
 * cabinet, and a right press turns it. Each copy is its own edit, and the ghost stays in hand for
 * the next one.
 */
#include "cabinet_editor/tools/rail_duct/rail_duct_tool.h"

#include "cabinet_editor/tools/rail_duct/rail_duct_kind.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/number_text.h"
#include "core/render/paint_object.h"

namespace quimbel::mokran {

template <typename Object>
RailDuctTool<Object>::RailDuctTool(CabinetHost& host, Object model)
    : HostedTool(host, RailDuctKind<Object>::placingMode), ghost_(std::move(model))
{
}

template <typename Object>
MouseHelp RailDuctTool<Object>::help() const
{
    return {.left = RailDuctKind<Object>::placingHelp(),
            .right = tr("Tourner de 90°"),
            .escape = tr("Fin")};
}

template <typename Object>
TPoint RailDuctTool<Object>::cornerFor(const PointerEvent& event)
{
    return event.snappedForText();
}

template <typename Object>
void RailDuctTool<Object>::move(const PointerEvent& event)
{
    ghost_.Folio = host().activeFolio();
    ghost_.Positionner(cornerFor(event));
    ghost_.PositionnerChampDefaut();
    seen_ = true;
}

template <typename Object>
void RailDuctTool<Object>::press(const PointerEvent& event)
{
    // Brings the ghost to the point of the press first, so the copy lands there even if no move
    // came before.
    move(event);
    if (event.isRight()) {
        ghost_.ChangerOrientation();
    } else if (event.buttons & Qt::LeftButton) {
        place(event);
    }
}

template <typename Object>
void RailDuctTool<Object>::place(const PointerEvent& event)
{
    using Kind = RailDuctKind<Object>;
    const TArmoire& cabinet = host().document();
    // `std::exchange` returns the old flag and clears it, so only the first call skips the
    // numbering. Later, a cabinet that holds 4 rails gives the next one the letter R and the
    // number 5.
    if (!std::exchange(first_, false))
        ghost_.Champ.Text = Kind::letter() + TexteDeuxChiffres(Kind::list(cabinet).size() + 1);
    if (host().options().RGAvertirSurZoneR && isOnReservedZone(cabinet, ghost_) &&
        !confirm(Kind::onZoneQuestion(), MessageKind::Warning))
        return;

    CabinetEdit edit(host(), Kind::placingOperation());
    Object copy = ghost_;
    // Only rails take a new ID here; the ghost keeps its own, so each copy needs a fresh one.
    if constexpr (std::is_same_v<Object, TRail>)
        copy.ID = cabinet.ListR.NewID();
    edit.change(Kind::list(cabinet)).push_back(std::move(copy));
    edit.commit();
    move(event);
}

template <typename Object>
void RailDuctTool<Object>::paintOverlay(const PaintContext& context) const
{
    // Until a first move or press, the ghost has no position from the pointer to be drawn at.
    if (!seen_)
        return;
    PaintContext onFolio = context;
    onFolio.folioScale = host().document().EchelleFolio(ghost_.Folio);
    paint(onFolio, ghost_);
}

template class RailDuctTool<TRail>;
template class RailDuctTool<TGoulotte>;

} // namespace quimbel::mokran
