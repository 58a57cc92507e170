/*
 * Creates cable definitions in two ways: by tracing a line across wires and then describing it, or
 * by describing a cable first and then placing copies. Both look up the wires under the cable, ask
 * through checkCablesOnWires whether to go on when other cables are found, and rebuild the cores
 * from those wires. The document changes only after these questions, inside an Edit that is
 * committed at the end.
 */
#include "schematic_editor/tools/wiring/cable_definition_tools.h"

#include "core/foundation/interaction/messages.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_placement.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "core/render/paint_object.h"
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"
#include "schematic_editor/tools/schematic_modes.h"

namespace quimbel::zarvel {

namespace {

constexpr int placedLength = 3200;
// Must agree with the notation given in defineAndPlaceCable, which lists four cores.
constexpr int placedCores = 4;

const QString invalidCable = tr("Définition de câble non valide: \r");

/// Gives the cable one core per wire, and its designator: that of the cable it continues, else
/// the first free one.
void nameCores(TDefCable& cable, const Wires& wires, const CableContinuation& continuation,
               const SchematicHost& host)
{
    // Old cores are removed first, so that the list holds only those made from these wires.
    cable.LBrinC.clear();
    AjouterBrin(cable, wires);
    // A continued cable passes on its designator and its core notation. The notation is applied
    // after AjouterBrin, since it needs the cores to exist.
    if (const TDefCable* continued = continuation.continued) {
        cable.Repere.Text = continued->Repere.Text;
        InitPositionRepere(cable);
        ModifierNotationBrin(cable, continued->Brin.Notation);
    } else if (cable.Repere.Text.isEmpty()) {
        cable.Repere.Text =
            host.document().ListDCa.ChercherNewRepere(host.options().DefCable.PrefixeParDefaut);
    }
}

} // namespace

CableContinuation checkCablesOnWires(const SchematicHost& host, const Wires& wires)
{
    const TSchema& schema = host.document();
    // The option chooses how far to look: along the nets of the wires, or only at cables lying on
    // the wires themselves. The net search yields names and no cable, so even after a yes
    // continued stays null and the new cable is not joined to another.
    if (host.options().DefCable.ChercherSurPotentiel) {
        QStringList found =
            NetSearch(schema, host.options().LiaisonParNumero).ChercherCableSousPotentiel(wires);
        if (found.isEmpty())
            return {true};
        found.sort();
        return {confirm(tr("Il y a déjà au moins un câble sur un des potentiels: \r"
                           "Liste des câbles sur les potentiels: \r\r") +
                        found.join('\r') + "\r\r" + tr("Poursuivre  ?"))};
    }
    const Selection<const TDefCable> under = ChercherDefCableDessous(wires, schema.ListDCa);
    if (under.empty())
        return {true};
    // When several cables lie under the wires, only the first is shown in the question and offered
    // for continuation.
    const TDefCable* first = under.front();
    const bool agreed = confirm(tr("Il y a déjà un câble sur un des conducteurs: ") +
                                first->TexteInfo({}, 2) + "\r\r" + tr("Poursuivre  ?"));
    // A refusal also clears the pointer, so continued is set only together with agreed.
    return {agreed, agreed ? first : nullptr};
}

MouseHelp CableTracingTool::help() const
{
    return {.left = tr("Placer"), .right = tr("Annuler"), .escape = tr("Fin")};
}

void CableTracingTool::press(const PointerEvent& event)
{
    if (!event.isLeft())
        return;
    if (!DefC1) {
        start(event.snapped);
        return;
    }
    // Takes the end from this press before finishing, so the line does not depend on an earlier
    // move.
    move(event);
    finish();
}

void CableTracingTool::start(TPoint point)
{
    DefC1.emplace(host().activeFolio());
    DefC1->Cadre.Visible = false;
    DefC1->TypeDefCable = TTypeDefCable::tdc_simple;
    // Both ends start on the same point, and the line gets its length from move().
    DefC1->A1 = DefC1->A2 = point;
}

void CableTracingTool::move(const PointerEvent& event)
{
    if (DefC1)
        DefC1->A2 = constraint_.PointCoude45(DefC1->A1, event.snapped);
}

void CableTracingTool::finish()
{
    // The tool lets go of its line before the checks, so whichever way this method returns, the
    // next left press starts a new cable.
    TDefCable cable = *std::exchange(DefC1, std::nullopt);
    if (!cable.IsValide()) {
        AfficherMessage(
            invalidCable +
            tr("Un câble doit être horizontal ou vertical\ret couper ses conducteurs."));
        return;
    }
    cable.LBrinC.clear();
    InitPlacementApresPose(cable);
    const Wires wires = ChercherFilSurDefCable(host().document().ListF, cable);
    if (wires.empty()) {
        AfficherMessage(invalidCable + tr("Aucun conducteur trouvé sous ce câble"));
        return;
    }
    const CableContinuation continuation = checkCablesOnWires(host(), wires);
    // Declining leaves the document untouched, as no edit is open yet.
    if (!continuation.agreed)
        return;
    nameCores(cable, wires, continuation, host());
    if (host().options().DefCable.CouperAuDernierBrin)
        CouperAuDernierBrin(cable);

    Edit edit(host(), tr("Nouveau câble ( définition )"));
    // The dialog gets the cable that sits in the list, because the local one has been moved from.
    // The reference is valid only while that element stays in place.
    const TDefCable& added = edit.document().ListDCa.push_back(std::move(cable));
    if (TDlg174(host(), TDlgActionMode::aTracerEtModifier, added).run())
        edit.commit();
}

void CableTracingTool::paintOverlay(const PaintContext& context) const
{
    if (DefC1)
        paint(context, static_cast<const TVisible&>(*DefC1));
}

CablePlacingTool::CablePlacingTool(SchematicHost& host, TDefCable cable)
    : HostedTool(host, SchematicMode::mDefCableDefinirPlacer), DefC_mem(std::move(cable))
{
    // The cable may have been defined on another folio, and wires are looked up with the folio it
    // carries.
    DefC_mem.Folio = host.activeFolio();
}

MouseHelp CablePlacingTool::help() const
{
    return {.left = tr("Définir"), .right = tr("Annuler"), .escape = tr("Fin")};
}

void CablePlacingTool::press(const PointerEvent& event)
{
    move(event);
    if (event.isLeft())
        place();
    else if (event.isRight())
        turn();
}

void CablePlacingTool::move(const PointerEvent& event)
{
    // Read again on each move, so the cable follows when the user changes folios.
    DefC_mem.Folio = host().activeFolio();
    DefC_mem.PositionnerEnA1(event.snapped);
    // Until the first move or press the cable still has its initial position, so the overlay stays
    // empty.
    followsMouse_ = true;
}

void CablePlacingTool::place()
{
    const Wires wires = ChercherFilSurDefCable(host().document().ListF, DefC_mem);
    // Work goes on in a copy: the model keeps its own cores and designator for the next placing.
    TDefCable copy = DefC_mem;
    InitPlacementApresPose(copy);
    if (!wires.empty()) {
        const CableContinuation continuation = checkCablesOnWires(host(), wires);
        if (!continuation.agreed)
            return;
        // Only the designator is taken over here. Unlike nameCores, this leaves the notation
        // defined in the dialog.
        if (continuation.continued)
            copy.Repere.Text = continuation.continued->Repere.Text;
        copy.LBrinC.clear();
        AjouterBrin(copy, wires);
    } else {
        // With no wires underneath the cable is still placed, without cores and without a
        // question.
        copy.LBrinC.clear();
    }
    Edit edit(host(), tr("Nouveau câble ( définition )"));
    edit.document().ListDCa.push_back(std::move(copy));
    edit.commit();
}

void CablePlacingTool::turn()
{
    constexpr int quarterTurn = 90;
    // A1 is the point held at the pointer, so the cable turns about it. Placement and core
    // positions are then worked out again for the new direction.
    DefC_mem.Tourner(DefC_mem.A1, quarterTurn);
    InitPlacementApresPose(DefC_mem);
    InitPositionBrinCable(DefC_mem, true);
}

void CablePlacingTool::paintOverlay(const PaintContext& context) const
{
    if (followsMouse_)
        paint(context, static_cast<const TVisible&>(DefC_mem));
}

void defineAndPlaceCable(SchematicHost& host)
{
    TDefCable cable(host.activeFolio());
    cable.TypeDefCable = TTypeDefCable::tdc_simple;
    cable.Repere.Text =
        host.document().ListDCa.ChercherNewRepere(host.options().DefCable.PrefixeParDefaut);
    cable.Dimension.NbBrin = placedCores;
    cable.Brin.Notation = "1-2-3-4";
    // Gives the model a horizontal line, from A1 to a point 3200 further along X, before the
    // placement is derived from it.
    cable.A2 = cable.A1 + TPoint{placedLength, 0};
    InitPlacementApresPose(cable);
    InitialiserSelonNotation(cable, true);

    TDlg174 dialog(host, TDlgActionMode::aEditerEtPoser, cable);
    // The tool receives the cable as the dialog left it, not the draft built above. Cancelling
    // keeps the current tool.
    if (dialog.run())
        host.setTool(std::make_unique<CablePlacingTool>(host, dialog.cable()));
}

} // namespace quimbel::zarvel
