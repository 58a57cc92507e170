/*
 * Draws straight outlines end to end, committing each one as its own edit. The stored corner is
 * both the start of the next outline and the sign that a chain is in progress. Moves and clicks
 * find the free end through the same function, so the preview matches what is added.
 */
#include "symbol_editor/tools/drawing/outline_chain_tool.h"

#include "core/foundation/text/translate.h"
#include "core/render/paint_object.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

OutlineChainTool::OutlineChainTool(SymbolHost& host) : HostedTool(host, mContourNew) {}

MouseHelp OutlineChainTool::help() const
{
    return {tr("Nouvel angle   CTRL=Dép. H   ALT=Dép. V, MAJ: Forcer à 45°"), tr("Terminer"),
            tr("Fin \\ Touche F: Fermer")};
}

// Needs a stored corner, which both callers check first. Shift takes precedence: Ctrl and Alt are
// then ignored.
TPoint OutlineChainTool::nextCorner(const PointerEvent& event)
{
    if (event.shift())
        return constraint_.PointCoude45(*corner_, event.snapped);
    return {event.alt() ? corner_->X : event.snapped.X,
            event.ctrl() ? corner_->Y : event.snapped.Y};
}

void OutlineChainTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        if (!std::exchange(corner_, std::nullopt))
            host().AfficherMenuAction();
        return;
    }
    if (event.button != Qt::LeftButton)
        return;
    if (!corner_) {
        corner_ = event.snapped;
        ghost_.A1 = ghost_.A2 = event.snapped;
        ghost_.Color = newOutlineColour();
        return;
    }
    ghost_.A2 = nextCorner(event);
    SymbolEdit edit(host(), tr("Nouveau contour"));
    edit.document().symbol().LCo.push_back(ghost_);
    edit.commit();
    // The end becomes the next start, so a right click now drops only the pending outline.
    corner_ = ghost_.A1 = ghost_.A2;
}

void OutlineChainTool::move(const PointerEvent& event)
{
    if (corner_)
        ghost_.A2 = nextCorner(event);
}

void OutlineChainTool::paintOverlay(const PaintContext& context) const
{
    if (corner_)
        paint(context, ghost_);
}

} // namespace quimbel::plenor
