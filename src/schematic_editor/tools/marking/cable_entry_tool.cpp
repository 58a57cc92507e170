/*
 * Draws a cable entry with two left clicks and lets a dialog define it. The line in progress,
 * Fil1, tells the clicks apart: without it a click starts at a pin or a wire, with it a click
 * finishes the entry. The last accepted entry is kept as an extension of the host and gives the
 * next one its number and look.
 */
#include "schematic_editor/tools/marking/cable_entry_tool.h"

#include "core/model/document/number_text.h"
#include "core/render/paint_object.h"
#include "schematic_editor/dialogs/wiring/cable_entry_dialog.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/picking/schematic_picker.h"

namespace quimbel::zarvel {

namespace {

/// The next entry of a window continues its last one.
struct LastCableEntry : Extension {
    // The text "0" seeds the very first entry, which derives its number from it as later ones do
    // from their predecessor.
    TEntreCable OldEntreeCable{{}, {}, 0, "0"};
};

// The line gives the geometry and the folio, the last entry the rest.
TEntreCable entryAfter(const TEntreCable& last, const TFilBus& line)
{
    TEntreCable entry(line.A1, line.A2, line.Folio, NumeroSuivantFormate(last.Text, 0),
                      last.Taille);
    entry.Forme = last.Forme;
    entry.ECC = last.ECC;
    entry.Color = last.Color;
    return entry;
}

} // namespace

// The direction matters: the wire and the pin are sought at A1, the cable at A2. A result may be
// null, so test it before use.
EntrySurroundings surroundingsOf(const SchematicHost& host, const PointerEvent& event,
                                 const TEntreCable& entry)
{
    const SchematicPicker atStart(host, event, entry.A1);
    return {.Fil = atStart.ChercherFil().object,
            .Bus = SchematicPicker(host, event, entry.A2).ChercherCable().object,
            .Symbole = atStart.ChercherBroche().object};
}

MouseHelp CableEntryTool::help() const
{
    return {tr("Placer"), tr("Annuler"), tr("Fin")};
}

void CableEntryTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        // The exchange drops a line in progress and tells whether there was one; the menu opens
        // only if there was none.
        if (!std::exchange(Fil1, std::nullopt))
            host().AfficherMenuAction();
    } else if (event.isLeft()) {
        Fil1 ? finish(event) : start(event);
    }
}

bool CableEntryTool::mayStartAt(const PointerEvent& event) const
{
    const SchematicPicker picker(host(), event, event.snapped);
    return picker.ChercherBroche() || picker.ChercherFil();
}

void CableEntryTool::start(const PointerEvent& event)
{
    if (mayStartAt(event))
        Fil1.emplace(event.snapped, event.snapped, host().activeFolio());
    else
        AfficherMessage(tr("Une entrée de câble doit débuter sur une broche ou un conducteur."));
}

void CableEntryTool::finish(const PointerEvent& event)
{
    // Gives the line its constrained end at the click itself, even if no pointer move came before.
    move(event);
    // Fil1 is kept here, so the user can click another end.
    if (Fil1->HasLongueurNulle()) {
        AfficherMessage(tr("Une entrée de câble ne peut avoir une longueur nulle."));
        return;
    }
    TEntreCable& last = host().extension<LastCableEntry>().OldEntreeCable;
    // Empties Fil1 before the dialog runs, so that cancelling the dialog also ends the line.
    TEntreCable entry = entryAfter(last, *std::exchange(Fil1, std::nullopt));
    const EntrySurroundings around = surroundingsOf(host(), event, entry);
    if (around.Fil)
        entry.Width = around.Fil->Width;
    entry.DeterminerColor(entry.Color, around.Fil, around.Bus,
                          host().options().Couleur[ColorRole::cable]);
    TDlg117 dialog(host(), TDlgActionMode::aPlacer, entry, around);
    if (!dialog.run())
        return;

    // Stored only once the dialog is accepted; a cancelled entry does not advance the numbering.
    last = dialog.entry();
    Edit edit(host(), tr("Nouvelle entrée de câble"));
    edit.document().ListE.push_back(last);
    dialog.applyToOthers(edit.document());
    edit.commit();
}

void CableEntryTool::move(const PointerEvent& event)
{
    if (Fil1)
        Fil1->A2 = constraint_.straightEnd(Fil1->A1, event.snapped);
    // The cursor is a hint while drawing: finish also accepts an end that is not on a cable.
    const bool suits =
        Fil1 ? bool(SchematicPicker(host(), event, Fil1->A2).ChercherCable()) : mayStartAt(event);
    host().setCursor(suits ? Cursor::OK : Cursor::Arrow);
}

void CableEntryTool::paintOverlay(const PaintContext& context) const
{
    if (Fil1)
        paint(context, *Fil1);
}

} // namespace quimbel::zarvel
