/*
 * Draws a chain of Bezier curves in which each click after the first ends one curve and starts the
 * next. The ghost holds the current curve, and its control points are recomputed whenever an end
 * moves. Each finished curve is committed on its own, so leaving the chain keeps those already
 * placed.
 */
#include "symbol_editor/tools/drawing/curve_chain_tool.h"

#include "core/foundation/text/translate.h"
#include "core/render/paint_object.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

CurveChainTool::CurveChainTool(SymbolHost& host) : HostedTool(host, mCourbeNew)
{
    ghost_.Width = defaultWidth;
}

MouseHelp CurveChainTool::help() const
{
    return {tr("Placer"), tr("Fin"), tr("Fin")};
}

void CurveChainTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        if (!std::exchange(drawing_, false))
            host().AfficherMenuAction();
        return;
    }
    if (event.button != Qt::LeftButton)
        return;
    if (!drawing_) {
        drawing_ = true;
        // Both ends start on the click, so the ghost has no length until the pointer moves.
        ghost_.A1 = ghost_.A2 = event.snapped;
        ghost_.PlacerPointControle();
        ghost_.Color = newOutlineColour();
        return;
    }
    ghost_.A2 = event.snapped;
    ghost_.PlacerPointControle();
    SymbolEdit edit(host(), tr("Nouvelle courbe de Bezier"));
    edit.document().symbol().LCb.push_back(ghost_);
    edit.commit();
    // A2 already lies here, so the next curve begins as a point at the end of the last.
    ghost_.A1 = event.snapped;
    ghost_.PlacerPointControle();
}

void CurveChainTool::move(const PointerEvent& event)
{
    if (!drawing_)
        return;
    ghost_.A2 = event.snapped;
    ghost_.PlacerPointControle();
}

void CurveChainTool::paintOverlay(const PaintContext& context) const
{
    if (drawing_)
        paint(context, ghost_);
}

} // namespace quimbel::plenor
