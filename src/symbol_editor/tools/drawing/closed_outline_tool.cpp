/*
 * Collects the corners of a closed outline and adds it to the symbol once it is complete. The
 * zone's corner list is also the tool's state: it is busy while the list holds a corner. Presses
 * add corners or lead to close(), which checks the count, commits one edit and empties the list.
 * Moves only record the pointer, from which the overlay paints the pending side.
 */
#include "symbol_editor/tools/drawing/closed_outline_tool.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/render/paint_object.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/tools/constrained_point.h"

#include <QKeyEvent>

namespace quimbel::plenor {

namespace {

/// The closing side that the guide shows, from the first corner to the pointer.
constexpr int guideWidth = 10;

} // namespace

ClosedOutlineTool::ClosedOutlineTool(SymbolHost& host) : HostedTool(host, mZoneNew) {}

MouseHelp ClosedOutlineTool::help() const
{
    return {tr("Nouvel angle"), tr("Terminer"), tr("Fin \\ Touche F: Fermer")};
}

void ClosedOutlineTool::press(const PointerEvent& event)
{
    if (event.button != Qt::LeftButton) {
        // Read before cancel() empties the list, so that a right click during drawing only
        // abandons the outline and does not open the menu as well.
        const bool drawing = isBusy();
        cancel();
        if (!drawing && event.isRight())
            host().AfficherMenuAction();
        return;
    }
    const TPoint corner = event.snapped;
    pointer_ = corner;
    // Must come before the test for placed corners, because the last corner is one of them and a
    // double click would otherwise try to close the outline.
    if (isBusy() && corner == zone_.LPt.back()) {
        host().AfficherMessageStatut(tr("Les angles sont confondus"));
        return;
    }
    if (zone_.PointSurAngle(corner)) {
        close();
        return;
    }
    addCorner(corner);
    // The corner that brings the count to 200 is kept, and the outline then closes by itself.
    if (zone_.LPt.count() == maxCorners)
        close();
}

void ClosedOutlineTool::addCorner(TPoint corner)
{
    // Colours are taken at the first corner, so a change of options halfway does not affect this
    // outline.
    if (zone_.LPt.empty()) {
        const TColor colour = newOutlineColour();
        zone_.Trait.Color = colour;
        zone_.Interieur.Color = colour;
    }
    zone_.LPt.push_back(corner);
}

void ClosedOutlineTool::close()
{
    // The corners stay in place after a refusal, so the user can go on drawing.
    if (zone_.LPt.count() < minCorners) {
        host().AfficherMessageStatut(tr("Une zone se compose de 3 points minimum"));
        return;
    }
    if (zone_.LPt.count() == maxCorners)
        AfficherMessage(tr("La zone comporte trop d'angles ( %1 maximum )").arg(maxCorners));
    SymbolEdit edit(host(), tr("Nouveau contour fermé"));
    edit.document().symbol().LZo.push_back(zone_);
    edit.commit();
    zone_.LPt.clear();
}

void ClosedOutlineTool::move(const PointerEvent& event)
{
    pointer_ = event.snapped;
}

bool ClosedOutlineTool::key(const QKeyEvent& key, const PointerEvent&)
{
    if (key.key() != Qt::Key_F || !isBusy())
        return false;
    // The key counts as handled even when too few corners make close() refuse.
    close();
    return true;
}

void ClosedOutlineTool::cancel()
{
    zone_.LPt.clear();
}

void ClosedOutlineTool::paintOverlay(const PaintContext& context) const
{
    if (!isBusy())
        return;
    TContour side;
    side.Color = zone_.Trait.Color;
    // Starts at 1 because each side joins a corner to the one before it: four corners give three
    // fixed sides.
    for (int index = 1; index < zone_.LPt.count(); ++index) {
        side.A1 = zone_.LPt[index - 1];
        side.A2 = zone_.LPt[index];
        paint(context, side);
    }
    side.A1 = zone_.LPt.back();
    side.A2 = pointer_;
    paint(context, side);
    // With a single corner the guide would lie exactly on the pending side.
    if (zone_.LPt.count() > 1) {
        TContour guide(zone_.LPt.front(), pointer_, zone_.Trait.Color);
        guide.Width = guideWidth;
        guide.Style = TStyloStyle::pPoint1;
        paint(context, guide);
    }
}

} // namespace quimbel::plenor
