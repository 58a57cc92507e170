/*
 * Places folio references, which join a start, R[1], on the active folio to an arrival, R[2], on
 * Folio2. ReferenceTool takes the click for the start and runs the dialog on a proposed reference.
 * The result is then added at once, or handed to ArrivalTool, which carries the arrival until
 * another click. Both ways lead to addReference, which also makes the repetitions and adjusts the
 * widths. The refresh command works on existing references, without a tool.
 */
#include "schematic_editor/tools/marking/reference_tool.h"

#include "core/foundation/geometry/distance.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "core/render/paint_object.h"
#include "schematic_editor/dialogs/wiring/folio_reference_dialog.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/tools/marking/reference_repetition.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/tools/wiring/equipotential.h"
#include "schematic_editor/tools/wiring/follow_reference.h"

namespace quimbel::zarvel {

namespace {

// The proposed arrival; arrivalFacing also takes the edges of the folio from it.
constexpr TPoint topLeftArrival{3200, 1800};
constexpr int looseReferenceWidth = 20;

QString newReferenceOperation()
{
    return tr("Nouveau renvoi de folio");
}

QString wireEndAdvice()
{
    return tr("Un renvoi de folio se place normalement sur l'extrémité du conducteur");
}

void showIfOnWireEnd(SchematicHost& host, const PointerEvent& event)
{
    const auto wire = SchematicPicker(host, event).ChercherFil();
    host.setCursor(wire && wire.part != TPositionSD::pEntre ? Cursor::OK : Cursor::Arrow);
}

/// Away from the wire, by its end that is nearer to the point.
TSens directionLeaving(TFilBus wire, TPoint point)
{
    // Works on a copy, so the wire of the document keeps its order. The directions below rely on
    // A1 being the left end of a horizontal wire and the lower end of a vertical one. A point
    // midway counts as nearer to A2.
    wire.Ordonner();
    const bool nearerA1 = DistancePoints(point, wire.A1) < DistancePoints(point, wire.A2);
    if (wire.IsHorizontal())
        return nearerA1 ? TSens::gauche : TSens::droite;
    if (wire.IsVertical())
        return nearerA1 ? TSens::bas : TSens::haut;
    // An oblique wire has no direction of its own to give.
    return TSens::droite;
}

TRenvoiFolio proposedReference(const SchematicHost& host, const TFilBus* wire, TPoint point)
{
    TRenvoiFolio reference;
    reference.Folio = host.activeFolio();
    reference.Folio2 = IndexSuivant(reference.Folio, host.document().folioCount());
    reference.Police.Color = reference.Trait.ColorT =
        host.options().Couleur[ColorRole::folioReference];
    for (const int side : {1, 2}) {
        reference.R[side].Pos = side == 1 ? point : topLeftArrival;
        reference.R[side].IsAuto = true;
        // Both sides get the same direction: a line that leaves heading right also arrives heading
        // right.
        reference.R[side].Sens = wire ? directionLeaving(*wire, point) : TSens::droite;
        reference.R[side].Width = wire ? wire->Width : looseReferenceWidth;
    }
    return reference;
}

/// At the edge of the folio, level with the start.
TPoint arrivalFacing(const T1RenvoiFolio& start)
{
    const bool vertical = start.Sens == TSens::haut || start.Sens == TSens::bas;
    // A start at X 5000, Y 2400 heading right arrives at 3200, 2400; heading up, it arrives at
    // 5000, 1800.
    return vertical ? TPoint{start.Pos.X, topLeftArrival.Y} : TPoint{topLeftArrival.X, start.Pos.Y};
}

void addReference(SchematicHost& host, const TRenvoiFolio& reference, const ReferenceFollowUp& next)
{
    // Needs its own edit, because ArrivalTool calls this after the edit of PlacerRenvoiFolio has
    // ended. A direct placement runs it inside that edit.
    Edit edit(host, newReferenceOperation());
    TSchema& schema = edit.document();
    schema.ListR.push_back(reference);
    RepeterRenvoiFolio(schema, reference,
                       {next.repeatToTheRight, next.repeatBelow, next.maxDistance});
    // Comes after the repetition, so that the copies are in the list when the widths are adjusted.
    AjusterLargeurRenvoiJonction(schema, reference.Folio);
    if (reference.IsTypeTA())
        refreshReferenceDevices(schema, host.options().LiaisonParNumero);
    host.ActualiserTextesEtPositions();
    edit.commit();
}

/// Carries the arrival of a reference, which enters the document at the click that places it.
class ArrivalTool : public SchematicTool {
public:
    ArrivalTool(SchematicHost& host, TRenvoiFolio reference, ReferenceFollowUp next)
        : HostedTool(host, TMode::mDeplacer), reference_(std::move(reference)), next_(next)
    {
    }

    MouseHelp help() const override { return {.left = tr("Placer"), .escape = tr("Fin")}; }
    bool isBusy() const override { return !placed_; }
    // The carried reference is not yet in the document, so leaving the tool is enough to drop it.
    // Changes that the dialog applied to other references were committed earlier and stay.
    void cancel() override { host().selectTool(TMode::mNul); }
    void paintOverlay(const PaintContext& context) const override { paint(context, reference_); }

    void move(const PointerEvent& event) override
    {
        reference_.R[2].Pos = event.snapped;
        showIfOnWireEnd(host(), event);
    }

    void press(const PointerEvent& event) override
    {
        // Brings the arrival to the clicked point even if no move came before.
        move(event);
        // Gives advice only; the reference is placed in any case.
        warnUnlessOnWireEnd(SchematicPicker(host(), event, event.snapped).ChercherFil());
        // Set before the tool is replaced, so that it no longer reports itself busy.
        placed_ = true;
        addReference(host(), reference_, next_);
        // Read before selectTool, which puts another tool in the place of this one.
        const bool again = next_.Choix == ReferenceFollowUp::dragThenReferenceTool;
        host().selectTool(again ? SchematicMode::mRenvoiNew : TMode::mDeplacer);
    }

private:
    static void warnUnlessOnWireEnd(const Hit<TFilBus>& wire)
    {
        // Static, so the user's choice holds for later arrivals until the program ends. It
        // silences the advice about a missing wire, not the one about a click between the ends.
        static bool silenced = false;
        if (wire && wire.part == TPositionSD::pEntre) {
            AfficherMessage(wireEndAdvice() + '.');
        } else if (!wire && !silenced) {
            const QString advice =
                tr("Ce renvoi de folio devra être ensuite relié à un conducteur");
            silenced = AfficherMessageNePlusPrevenir(advice).ticked;
        }
    }

    TRenvoiFolio reference_;
    ReferenceFollowUp next_;
    bool placed_ = false;
};

} // namespace

MouseHelp ReferenceTool::help() const
{
    return {.left = tr("Placer"), .escape = tr("Fin")};
}

void ReferenceTool::press(const PointerEvent& event)
{
    if (event.isRight())
        host().AfficherMenuAction();
    else if (event.isLeft() && !followReferenceAt(host(), event))
        PlacerRenvoiFolio(event);
}

void ReferenceTool::move(const PointerEvent& event)
{
    showIfOnWireEnd(host(), event);
}

void ReferenceTool::PlacerRenvoiFolio(const PointerEvent& event)
{
    const SchematicPicker picker(host(), event, event.snapped);
    // Checked before the dialog, so that two references do not start at the same place.
    if (picker.ChercherRenvoiFolio()) {
        AfficherMessage(tr("Il y a déja un renvoi de folio ici."));
        return;
    }
    const auto wire = picker.ChercherFil();
    // Between the ends of a wire the user may still go on after confirming.
    if (wire.part == TPositionSD::pEntre && !confirm(wireEndAdvice() + tr("\r\rPoursuivre  ?")))
        return;
    TDlg126 dialog(host(), TDlgActionMode::aPlacer,
                   proposedReference(host(), wire.object, event.snapped));
    if (!dialog.run())
        return;

    TRenvoiFolio reference = dialog.reference();
    const ReferenceFollowUp next = dialog.followUp();
    // Otherwise the arrival stays where the dialog left it.
    if (!next.arrivalAtTopLeft)
        reference.R[2].Pos = arrivalFacing(reference.R[1]);
    // Relies on the order of the enumerators: dragThenMoveTool and those after it carry the
    // arrival, so a new choice must go on the right side of it.
    const bool carried = next.goToArrival && next.Choix >= ReferenceFollowUp::dragThenMoveTool;

    // Groups the changes to other references with the new one when it is added at once.
    Edit edit(host(), newReferenceOperation());
    dialog.applyToOthers(edit.document());
    if (!carried)
        addReference(host(), reference, next);
    // A carried reference is not added yet, so this edit may hold no change.
    edit.commitIfChanged();

    // Shows the other folio before ArrivalTool is set, so that the arrival is carried where it
    // belongs.
    if (next.goToArrival && reference.Folio2 != host().activeFolio())
        host().showPoint(reference.Folio2, reference.R[2].Pos);
    // The new tool takes its own copies of the reference and the follow-up, since these locals end
    // with the function.
    if (carried)
        host().setTool(std::make_unique<ArrivalTool>(host(), reference, next));
    else if (next.goToArrival && next.Choix == ReferenceFollowUp::moveTool)
        host().selectTool(TMode::mDeplacer);
}

void MenuActualiserRenvoiFolioTA(SchematicHost& host)
{
    Edit edit(host, tr("Actualiser tous les renvois"));
    // The positions are refreshed before the devices, within the same edit.
    ActualiserPositionRenvoiFolio(edit.document());
    refreshReferenceDevices(edit.document(), host.options().LiaisonParNumero);
    edit.commitIfChanged();
}

} // namespace quimbel::zarvel
