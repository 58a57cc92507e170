/*
 * Turns clicks into a chain of wire segments. The first left click starts a route of two
 * provisional legs, moves re-aim them, and each further click lays one leg or, on a pin, wire or
 * junction, both legs and ends the route. Legs become part of the document only in lay, which also
 * places the junctions. The first laying commits an edit and later ones amend it, which holds the
 * chain in one undo step.
 */
#include "schematic_editor/tools/wiring/wire_tool.h"

#include "core/render/paint_object.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "schematic_editor/tools/wiring/follow_reference.h"
#include "schematic_editor/tools/wiring/junction_tool.h"
#include "schematic_editor/tools/wiring/wire_laying.h"

namespace quimbel::zarvel {

MouseHelp WireTool::help() const
{
    return {tr("Nouvel angle \\ MAJ: Autoriser 45°"), tr("Nouveau conducteur"), tr("Fin")};
}

void WireTool::press(const PointerEvent& event)
{
    if (event.isRight(Qt::ShiftModifier)) {
        // A right click first ends the route, and opens the menu only when there was none.
        // Segments already laid stay.
        if (!std::exchange(route_, std::nullopt))
            host().AfficherMenuAction();
    } else if (event.isLeft(Qt::ShiftModifier)) {
        const SchematicPicker picker(host(), event, event.snapped);
        // Aims once more, so that the legs end at the point clicked even if no move came before.
        aimAt(event);
        if (route_)
            extend(picker);
        else if (!followReferenceAt(host(), event))
            start(picker);
    }
}

const TFilBus* WireTool::continuedWire(const SchematicPicker& picker) const
{
    if (const auto wire = picker.ChercherFil())
        return wire.object;
    // On a folio reference, the wire to continue is the one at its opposite side.
    const auto side = picker.ChercherRenvoiFolio();
    return side ? host().document().ListF.ChercherFilSurUnRenvoiF(*side, side.index == 1 ? 2 : 1)
                : nullptr;
}

/// One is due on a wire, but not on a pin, nor where the new wire merely prolongs another.
std::optional<TJonction> WireTool::junctionDue(const SchematicPicker& picker, int width) const
{
    const bool onWiring = picker.ChercherFil() || picker.ChercherJonction();
    // One wire end here means a plain prolongation; where two ends already meet, a junction is
    // due.
    if (!onWiring || picker.ChercherBroche() || picker.NombreFilBout() == 1)
        return {};
    return TJonction(picker.point(), host().activeFolio(), width);
}

void WireTool::start(const SchematicPicker& picker)
{
    const TFilBus* continued = host().options().Fil.Suite ? continuedWire(picker) : nullptr;
    const TCaracFil& type = continued ? continued->CaracFil() : host().Courant().Fil;
    const TFilBus point(picker.point(), picker.point(), host().activeFolio(), type);
    // The junction waits in the route, so a start that is abandoned leaves the document untouched.
    route_ = Route{point, point, junctionDue(picker, type.Width)};
}

void WireTool::extend(const SchematicPicker& picker)
{
    const bool ends = picker.ChercherBroche() || picker.ChercherFil() || picker.ChercherJonction();
    if (ends) {
        // The end junction is decided before the legs are added, so their own ends do not count at
        // that point.
        lay(std::array{route_->Fil1, route_->Fil2}, junctionDue(picker, route_->Fil1.Width));
        route_.reset();
        return;
    }
    // A corner keeps the first leg only; the next move draws the second one again.
    lay(std::array{route_->Fil1}, {});
    // If the legs run (0,0) to (100,0) to (100,30), the first is laid and the next starts from
    // (100,0).
    route_->Fil1.A1 = route_->Fil1.A2;
}

void WireTool::lay(std::span<const TFilBus> segments, std::optional<TJonction> endJunction)
{
    // Two clicks on the same spot lay nothing, and the start junction is still kept for a later
    // segment.
    if (std::ranges::all_of(segments, &TFilBus::HasLongueurNulle))
        return;

    Edit edit(host(), tr("Nouveau conducteur"));
    TSchema& schema = edit.document();
    AjouterFilCoupe(schema, segments);
    // Taking the start junction out of the route ensures that it is placed once. The segments are
    // already in, so the colour may come from a new wire.
    for (const auto& junction : {std::exchange(route_->startJunction, {}), endJunction}) {
        if (junction) {
            PlacerJonction(schema, *junction, schema.ListF.ChercherFilSurUneJonction(*junction),
                           host().options());
        }
    }
    // Comes last, so that the junctions just placed are seen and not proposed again.
    placeJunctionsAtTees(schema, host().activeFolio(), host().options());
    std::exchange(route_->laid, true) ? edit.amend() : edit.commit();
}

void WireTool::aimAt(const PointerEvent& event)
{
    if (!route_ || route_->Fil2.A2 == event.snapped)
        return;
    const TPoint corner = route_->Fil1.A1;
    const TPoint bend = event.shift() ? constraint_.PointCoude45(corner, event.snapped)
                                      : constraint_.ContraindreHoriVerti(corner, event.snapped);
    // Both legs share the bend and so stay joined.
    route_->Fil1.A2 = route_->Fil2.A1 = bend;
    route_->Fil2.A2 = event.snapped;
}

void WireTool::move(const PointerEvent& event)
{
    aimAt(event);
    showWhatIsUnder(SchematicPicker(host(), event, event.snapped));
}

void WireTool::showWhatIsUnder(const SchematicPicker& picker)
{
    Cursor shape = Cursor::Arrow;
    if (picker.ChercherBroche()) {
        shape = Cursor::BROCHE;
    } else if (picker.ChercherJonction()) {
        shape = Cursor::OK;
    } else if (const auto wire = picker.ChercherFil()) {
        const bool freeEnd = wire.part != TPositionSD::pEntre && picker.NombreFilBout() < 2;
        // A free end can be prolonged without a junction; elsewhere on a wire the cursor announces
        // one.
        shape = freeEnd ? Cursor::OK : SchematicCursor::JONCTION;
    } else if (!route_ && picker.ChercherTexteRenvoiFolio()) {
        shape = Cursor::SUIVRE;
    }
    host().setCursor(shape);
    host().AfficherAideSouris(shape == Cursor::SUIVRE ? MouseHelp{tr("Suivre le renvoi de folio")}
                                                      : help());
}

void WireTool::paintOverlay(const PaintContext& context) const
{
    if (!route_)
        return;
    paint(context, route_->Fil1);
    paint(context, route_->Fil2);
}

} // namespace quimbel::zarvel
