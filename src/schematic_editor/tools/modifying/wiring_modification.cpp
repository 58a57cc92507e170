/*
 * Supplies the modify handlers for wiring: numbers, cable entries, junctions, cable definitions,
 * wires and cables. Each handler asks the picker for its kind of object and returns nothing on a
 * miss; on a hit it returns a cursor, a help text and a closure that does the work on a press. The
 * closures copy the pick and the hit, because they run after the handler has returned. Most of the
 * work goes through dialogs, while changes of wire type and the refitting of cores open their own
 * edit here.
 */
#include "core/editor/tools/editing/object_menu.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"
#include "schematic_editor/dialogs/cable/core_dialog.h"
#include "schematic_editor/dialogs/numbering/wire_number_dialog.h"
#include "schematic_editor/dialogs/wiring/cable_entry_dialog.h"
#include "schematic_editor/dialogs/wiring/junction_dialog.h"
#include "schematic_editor/dialogs/wiring/wire_type_dialog.h"
#include "schematic_editor/tools/marking/cable_entry_tool.h"
#include "schematic_editor/tools/modifying/modify_handlers.h"
#include "schematic_editor/tools/modifying/wire_splitting.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "schematic_editor/tools/wiring/equipotential.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

// The dialog also receives the wires of the net that carries the number. A number that lies on no
// wire gets an empty list.
void ModifierNumero(SchematicHost& host, const TNumero& number)
{
    const TFilBus* wire = host.document().ListF.ChercherFilSurUnNumero(number);
    TDlg103(host, number, wire ? ChercherEquipotentiel(host, *wire).LFil : Wires()).run();
}

/// Fits the cores again to the wires that now run under the cable.
void repositionCores(SchematicHost& host, const TDefCable& found)
{
    Edit edit(host, tr("Repositionner les brins"));
    TDefCable& cable = edit.change(found);
    const QString change =
        RepositionnerBrin(cable, ChercherFilSurDefCable(edit.document().ListF, cable));
    // The edit is closed before the message appears, so the message reports a change that is
    // already done.
    edit.commitIfChanged();
    if (!change.isEmpty())
        AfficherMessage(change, MessageKind::Information);
}

/// Renames one core in a dialog of type `D`: the core nearest to the mouse.
template <typename D>
void renameCore(SchematicHost& host, const TDefCable& cable, TPoint mouse)
{
    // There is no nearest core when the cable has none; the user is then told so and no dialog
    // opens.
    const auto core = BrinLePlusProche(cable.LBrinC, mouse);
    if (!core) {
        AfficherMessage(tr("Pas de brin sur ce câble"));
        return;
    }
    D(host, cable, *core).run();
}

// A dismissed menu yields null, which equals none of the three entries, so nothing happens. The
// first two commands work on the core nearest to the mouse, the third on the whole cable.
void offerCoreCommands(SchematicHost& host, const TDefCable& cable, TPoint mouse)
{
    QMenu menu(host.widget());
    menu.setObjectName("PpMenuDefCable");
    const QAction* replace = menu.addAction(tr("Remplacer un brin..."));
    const QAction* swap = menu.addAction(tr("Permutter 2 brins..."));
    const QAction* reposition = menu.addAction(tr("Repositionner les brins"));
    const QAction* chosen = execObjectMenu(menu);
    if (chosen == replace)
        renameCore<TDlg177>(host, cable, mouse);
    else if (chosen == swap)
        renameCore<TDlg176>(host, cable, mouse);
    else if (chosen == reposition)
        repositionCores(host, cable);
}

// The dialog opens only when exactly one conductor ends on the junction. Cables are left out of
// the count: one wire and one cable count as 1 and open it, while two wires and a cable count as 2
// and bring up the message, as does a count of 0.
void ModifierJonction(SchematicHost& host, const TJonction& junction)
{
    Wires ending = host.document().ListF.endingAt(junction.Pos, junction.Folio);
    std::erase_if(ending, std::mem_fn(&TFilBus::IsCable));
    if (ending.size() == 1) {
        TDlg171(host, junction, ending.front()).run();
        return;
    }
    AfficherMessage(tr("Seul UN conducteur doit arriver sur le Té et la jonction.\r\r"
                       "( Nombre de conducteurs arrivant sur cette jonction: %1 )\r\r"
                       "Le dessin de cette jonction est donc obligatoirement un cercle.")
                        .arg(ending.size()));
}

// Gives the new type to the wires that share the segment's present type, then the new colour to
// the junctions on them. The junction loop compares with the new type, so it has to run after the
// wires have changed.
void changeTypeOfIdentical(TSchema& schema, const TFilBus& segment, const TCaracFil& type)
{
    schema.ListF.ModifierCaracFil(segment.Tipe, segment.CaracFil(), type);
    for (TJonction& junction : schema.ListJ) {
        const TFilBus* wire = schema.ListF.ChercherFilSurUneJonction(junction);
        // Junctions that have a colour of their own are left alone, as are those on cables or on
        // no wire.
        if (junction.IsCouleurDuFil() && wire && wire->IsFil() && wire->IsCaracIdentique(type))
            junction.Color = type.Color;
    }
    AjusterLargeurRenvoiJonction(schema);
}

// Serves wires and cables alike. The change covers the whole net or just this segment, as chosen
// in the dialog, and may extend to the identical segments as well.
void ModifierConducteur(SchematicHost& host, const TFilBus& segment)
{
    TDlg124 dialog(host, segment);
    if (!dialog.run())
        return;
    const Equipotentiel net =
        dialog.ShowPotentiel() ? ChercherEquipotentiel(host, segment) : Equipotentiel{{&segment}};
    // Asked before the edit opens, so a refusal leaves the document as it was.
    if (!confirmIfOnSeveralFolios(net))
        return;

    Edit edit(host, segment.IsFil() ? tr("Modifier le conducteur") : tr("Modifier le câble"));
    // The identical segments are known by the type that this one has now.
    if (dialog.showIdem())
        changeTypeOfIdentical(edit.document(), segment, dialog.chosen());
    // Done with or without the identical segments, since the rest of the net may have had a
    // different type from the picked segment.
    changeTypeOfNet(edit.document(), net, dialog.chosen());
    edit.commitIfChanged();
}

} // namespace

std::optional<Target> modifyNumber(const SchematicPick& pick)
{
    const auto number = pick.picker.ChercherNumero();
    if (!number)
        return {};
    return Target{SchematicCursor::NUMERO, {tr("Modifier le numéro")}, [pick, number] {
                      ModifierNumero(pick.host, *number);
                  }};
}

std::optional<Target> modifyCableEntry(const SchematicPick& pick)
{
    const auto entry = pick.picker.ChercherEntreeCable();
    if (!entry)
        return {};
    // The surroundings are worked out at the press, not when the target is made.
    const auto open = [pick, entry] {
        const EntrySurroundings around = surroundingsOf(pick.host, pick.event, *entry);
        TDlg117(pick.host, TDlgActionMode::aModifier, *entry, around).run();
    };
    return Target{SchematicCursor::ENTREBUS, {tr("Modifier l'entrée de câble")}, open};
}

std::optional<Target> modifyJunction(const SchematicPick& pick)
{
    const auto junction = pick.picker.ChercherJonction();
    if (!junction)
        return {};
    return Target{SchematicCursor::JONCTION,
                  {.left = tr("Modifier"), .escape = tr("Fin")},
                  [pick, junction] { ModifierJonction(pick.host, *junction); }};
}

std::optional<Target> modifyCableDefinition(const SchematicPick& pick)
{
    const auto cable = pick.picker.ChercherDefCable(true);
    if (!cable)
        return {};
    // The left button opens the definition dialog and the right one the menu for the cores. A
    // negative index from the picker becomes 0 for the dialog, while an index of 2 is passed on as
    // 2.
    const auto act = [pick, cable] {
        if (pick.event.isRight())
            offerCoreCommands(pick.host, *cable, pick.event.fine);
        else if (pick.event.isLeft())
            TDlg174(pick.host, TDlgActionMode::aModifier, *cable, std::max(cable.index, 0)).run();
    };
    return Target{SchematicCursor::CABLE_DEF, {tr("Modifier le câble")}, act};
}

std::optional<Target> modifyWire(const SchematicPick& pick)
{
    const auto wire = pick.picker.ChercherFil();
    if (!wire)
        return {};
    // The right button offers the same actions as SplitWireTool, but the choice is not remembered:
    // each right press asks again.
    const auto act = [pick, wire] {
        if (pick.event.button == Qt::LeftButton) {
            ModifierConducteur(pick.host, *wire);
        } else if (pick.event.isRight()) {
            if (const auto action = chooseWireAction(pick.host))
                ActionConducteur(pick.host, *wire, pick.event.fine, *action);
        }
    };
    return Target{
        SchematicCursor::FIL, {tr("Modifier le conducteur") + wire->TexteInfoDesignation()}, act};
}

// Unlike modifyWire, it does not look at the button, so there is no splitting menu for cables.
std::optional<Target> modifyCable(const SchematicPick& pick)
{
    const auto cable = pick.picker.ChercherCable();
    if (!cable)
        return {};
    return Target{SchematicCursor::CABLE, {tr("Modifier le câble")}, [pick, cable] {
                      ModifierConducteur(pick.host, *cable);
                  }};
}

} // namespace quimbel::zarvel
