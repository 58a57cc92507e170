/*
 * Places junctions by hand and gives other wiring code the shared way to add one. A click goes
 * through placeJunctionAt, which refuses unsuitable points, takes the width from the wire below
 * and opens one edit. PlacerJonction then settles the colour and adds the junction; it opens no
 * edit itself, so its caller must have one.
 */
#include "schematic_editor/tools/wiring/junction_tool.h"

#include "core/foundation/interaction/messages.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/picking/schematic_picker.h"

namespace quimbel::zarvel {

namespace {
constexpr int loneJunctionWidth = 20;
} // namespace

void PlacerJonction(TSchema& schema, TJonction junction, const TFilBus* wire,
                    const TOption& options)
{
    junction.JC = static_cast<TJonctionColor>(options.Jonction.CouleurALaPose);
    // The wire's colour is used only if the junction follows its wire and there is one; a null
    // wire falls back to the colour in the options.
    junction.Color =
        junction.IsCouleurDuFil() && wire ? wire->Color : options.Couleur[ColorRole::junction];
    schema.ListJ.AddNew(junction);
}

void placeJunctionAt(SchematicHost& host, const PointerEvent& event)
{
    // Picking uses the snapped point, the same one at which the junction is placed.
    const SchematicPicker picker(host, event, event.snapped);
    if (picker.ChercherBroche()) {
        AfficherMessage(tr("Inutile de placer une jonction sur une broche."));
        return;
    }
    if (picker.ChercherJonction()) {
        AfficherMessage(tr("Il y a déja une jonction ici."));
        return;
    }

    const TFilBus* wire = picker.ChercherFil().object;
    const TJonction junction(event.snapped, host.activeFolio(),
                             wire ? wire->Width : loneJunctionWidth);
    // Opened only after both refusals, so a refused click leaves no undo step.
    Edit edit(host, tr("Nouvelle jonction"));
    PlacerJonction(edit.document(), junction, wire, host.options());
    edit.commit();
}

MouseHelp JunctionTool::help() const
{
    return {.left = tr("Placer"), .escape = tr("Fin")};
}

void JunctionTool::press(const PointerEvent& event)
{
    if (event.isLeft())
        placeJunctionAt(host(), event);
    else if (event.isRight())
        host().AfficherMenuAction();
}

void JunctionTool::move(const PointerEvent& event)
{
    const bool onWire = bool(SchematicPicker(host(), event, event.snapped).ChercherFil());
    host().setCursor(onWire ? Cursor::OK : Cursor::Arrow);
}

} // namespace quimbel::zarvel
