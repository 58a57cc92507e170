/*
 * Builds the delete targets for junctions, numbers, wires, cables, strips and their kin, and
 * carries out the removals behind them. Each finder asks the picker for an object under the
 * pointer and returns no target when there is none; otherwise the target holds the help texts and
 * an action that runs later. Objects that go alone share one template, while wires and cables
 * share a routine that takes a segment or a whole net. Where this code opens an Edit itself, the
 * user's questions come first, so a refusal leaves the document alone.
 */
#include "core/editor/tools/editing/deletion.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "schematic_editor/tools/deleting/delete_handlers.h"
#include "schematic_editor/tools/deleting/object_removal.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "schematic_editor/tools/wiring/equipotential.h"
#include "schematic_editor/tools/wiring/follow_reference.h"

namespace quimbel::zarvel {

namespace {

/// Of an object that goes alone, whatever the button.
template <typename List>
std::optional<Target> loneDeletion(const SchematicPick& pick, const List& list,
                                   const Hit<typename List::value_type>& hit, Cursor cursor,
                                   const QString& operation, const QString& help = tr("Supprimer"))
{
    if (!hit)
        return {};
    // The list is captured by reference and the hit by value, so the document's list must outlive
    // the target.
    return Target{cursor, {.left = help, .escape = tr("Fin")}, [pick, &list, hit, operation] {
                      deleteFromList(pick.host, operation, list, *hit);
                  }};
}

void removeSegment(TSchema& schema, const TFilBus& segment)
{
    // Numbers and junctions are found through the segment, so both searches must come before the
    // segment leaves ListF.
    removeFrom(schema.ListN, schema.ListN.ChercherNumeroSurUnFil(segment));
    const Selection<TJonction> junctions = schema.ListJ.ChercherJonctionSurFil(segment);
    schema.ListF.remove(&segment);
    // Done last, because whether a junction has become idle depends on the wires that remain
    // without this segment.
    removeIdleJunctions(schema, junctions);
}

/// The left button takes one segment, the right one its whole net.
void SupprimerFilBus(const SchematicPick& pick, const TFilBus& segment, const QString& operation)
{
    const bool whole = pick.event.isRight();
    // A button other than left or right ends here, before the question is put.
    if (!(whole || pick.event.isLeft()) || !ConfirmerSuppression(pick.host, operation))
        return;
    // The net is searched only for the right button; a single segment needs none. The search runs
    // before the lists change, since it follows the wires that are about to go.
    const Equipotentiel net = whole ? ChercherEquipotentiel(pick.host, segment) : Equipotentiel();
    if (whole && !confirmIfOnSeveralFolios(net))
        return;

    Edit edit(pick.host, operation);
    TSchema& schema = edit.document();
    if (whole) {
        // The net's objects are matched by address, so each list loses its own members in one pass
        // and equal-looking objects elsewhere stay.
        removeFrom(schema.ListF, net.LFil);
        removeFrom(schema.ListJ, net.LJon);
        removeFrom(schema.ListN, net.LNum);
    } else {
        removeSegment(schema, segment);
    }
    edit.commit();
}

void removeStrip(SchematicHost& host, const TBornier& strip, bool withWires)
{
    const QString operation = tr("Supprimer le bornier");
    if (!ConfirmerSuppression(host, operation))
        return;
    Edit edit(host, operation);
    TSchema& schema = edit.document();
    // The strip is the key of this search, so its wires have to be collected before it is removed
    // itself.
    if (withWires)
        removeFrom(schema.ListF, ChercherFilBusSurBornier(schema.ListF, strip));
    schema.ListB.remove(&strip);
    edit.commit();
}

} // namespace

std::optional<Target> deleteJunction(const SchematicPick& pick)
{
    return loneDeletion(pick, pick.host.document().ListJ, pick.picker.ChercherJonction(),
                        SchematicCursor::JONCTION, tr("Supprimer la jonction"));
}

std::optional<Target> deleteNumber(const SchematicPick& pick)
{
    auto target = loneDeletion(pick, pick.host.document().ListN, pick.picker.ChercherNumero(),
                               SchematicCursor::NUMERO, tr("Supprimer le numéro"));
    if (!target)
        return {};
    // loneDeletion fills in only the left and escape texts; the right one is added here and shown
    // whichever button the event carries.
    target->help.right = tr("Supprimer tous les numéros");
    // The right button swaps the action, so the number under the pointer no longer matters except
    // for giving a target at all.
    if (pick.event.isRight())
        target->act = [pick] { Btn_SupprimerTousNumero(pick.host); };
    return target;
}

std::optional<Target> deleteFolioReference(const SchematicPick& pick)
{
    return loneDeletion(pick, pick.host.document().ListR, pick.picker.ChercherRenvoiFolio(),
                        SchematicCursor::RENVOIF, tr("Supprimer le renvoi de folio"));
}

std::optional<Target> deleteCableDefinition(const SchematicPick& pick)
{
    // One text serves as the operation's name and as the mouse help, in place of the template's
    // shorter default.
    const QString operation = tr("Supprimer le câble");
    return loneDeletion(pick, pick.host.document().ListDCa, pick.picker.ChercherDefCable(true),
                        SchematicCursor::CABLE_DEF, operation, operation);
}

std::optional<Target> deleteCableEntry(const SchematicPick& pick)
{
    return loneDeletion(pick, pick.host.document().ListE, pick.picker.ChercherEntreeCable(),
                        SchematicCursor::ENTREBUS, tr("Supprimer l'entrée de câble"));
}

std::optional<Target> deleteWire(const SchematicPick& pick)
{
    const auto wire = pick.picker.ChercherFil();
    if (!wire)
        return {};
    const MouseHelp help{tr("Supprimer le segment du conducteur") + wire->TexteInfoDesignation(),
                         tr("Supprimer le conducteur entier"), tr("Fin")};
    return Target{SchematicCursor::FIL, help,
                  [pick, wire] { SupprimerFilBus(pick, *wire, tr("Supprimer le conducteur")); }};
}

std::optional<Target> deleteCable(const SchematicPick& pick)
{
    const auto cable = pick.picker.ChercherCable();
    if (!cable)
        return {};
    const MouseHelp help{tr("Supprimer le segment"), tr("Supprimer le câble entier"), tr("Fin")};
    // Cables are removed by the same routine as wires: both are TFilBus, and only the cursor and
    // the texts differ.
    return Target{SchematicCursor::CABLE, help,
                  [pick, cable] { SupprimerFilBus(pick, *cable, tr("Supprimer le câble")); }};
}

std::optional<Target> deleteStrip(const SchematicPick& pick)
{
    const auto strip = pick.picker.ChercherBornier();
    if (!strip)
        return {};
    const MouseHelp help{tr("Supprimer le bornier"), tr("Supprimer le bornier et ses liaisons")};
    // The right button also takes the strip's wires; with any other button the strip goes alone.
    return Target{SchematicCursor::BORNIER, help,
                  [pick, strip] { removeStrip(pick.host, *strip, pick.event.isRight()); }};
}

std::optional<Target> followInsteadOfDeleting(const SchematicPick& pick)
{
    return followReferenceTarget(pick, tr("Supprimer le renvoi de folio"));
}

void Btn_SupprimerTousNumero(SchematicHost& host)
{
    if (!confirm(tr("Supprimer TOUS les numéros, sur TOUS les folios ?")))
        return;
    Edit edit(host, tr("Supprimer tous les numéros"));
    edit.document().ListN.clear();
    // An empty list is possible here, and clearing it changes nothing, hence the conditional
    // commit.
    edit.commitIfChanged();
}

} // namespace quimbel::zarvel
