/*
 * Draws a bundle of parallel wires run by run. The first left press fixes the start of the axis,
 * moves recompute the wires around it, and later left presses lay the current run and advance the
 * bundle to the next. The overlay and the laying both take their wires from wires(), so the
 * preview shows what a press will add.
 */
#include "schematic_editor/tools/wiring/bundle_tool.h"

#include "core/render/paint_object.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/tools/wiring/wire_laying.h"

#include <QKeyEvent>

namespace quimbel::zarvel {

MouseHelp BundleTool::help() const
{
    return {tr("Nouvel angle"), tr("Nouveaux conducteurs \\ CTRL: Décalage relatif"), tr("Fin")};
}

void BundleTool::press(const PointerEvent& event)
{
    // The exchange drops the bundle and tells whether there was one, so a right press opens the
    // menu only when nothing was in progress.
    if (event.isLeft())
        bundle_ ? layRun() : start(event);
    else if (event.isRight() && !std::exchange(bundle_, std::nullopt))
        host().AfficherMenuAction();
}

void BundleTool::start(const PointerEvent& event)
{
    const auto& settings = host().options().PFil;
    // The wire count is forced into 1 to capacity, so a setting of 0 still gives one wire.
    bundle_ = TPFil{.NbFil = std::clamp(settings.NbFil, 1, TPFil::capacity),
                    .EntreAxeX = settings.EntreAxeX,
                    .EntreAxeY = settings.EntreAxeY,
                    .Axe = {event.snapped, event.snapped}};
    bundle_->CalculerPFil();

    // When it taps another bundle, each wire starts on its own counterpart.
    const auto tapped = SchematicPicker(host(), event, event.snapped).ChercherFil();
    if (tapped && tapped->HoriVerti())
        bundle_->OrientDebut = TOrientPFil::po45G;
}

void BundleTool::move(const PointerEvent& event)
{
    if (!bundle_)
        return;
    // The axis gets the constrained point, while the end shape is chosen from the snapped point
    // itself. The wires are recomputed last because they depend on both.
    bundle_->Axe.A2 = constraint_.ContraindreHoriVerti(bundle_->Axe.A1, event.snapped);
    bundle_->shapeEndToward(event.snapped);
    bundle_->CalculerPFil();
}

bool BundleTool::key(const QKeyEvent& key, const PointerEvent&)
{
    using enum TOrientPFil;
    if (key.key() != Qt::Key_Control || !bundle_ || bundle_->OrientDebut == poNone)
        return false;
    const TOrientPFil shape = bundle_->OrientDebut;
    // Control cycles the start shape from poD to po45G to po45D and back to poD. A poNone start
    // has already returned and cannot be changed.
    bundle_->OrientDebut = shape == poD ? po45G : shape == po45G ? po45D : poD;
    bundle_->CalculerPFil();
    return true;
}

std::vector<TFilBus> BundleTool::wires() const
{
    const TOption& options = host().options();
    std::vector<TFilBus> run;
    for (int rank = 0; rank < bundle_->NbFil; ++rank) {
        // Index counts wire types from 1 and CaracEcran from 0, so an index of 3 reads entry 2.
        const TCaracFil& type = options.Fil.CaracEcran.at(options.PFil.Index[rank] - 1);
        run.emplace_back(bundle_->Fil[rank].A1, bundle_->Fil[rank].A2, host().activeFolio(), type);
    }
    return run;
}

void BundleTool::layRun()
{
    if (bundle_->Axe.A1 == bundle_->Axe.A2)
        return;

    Edit edit(host(), tr("Placer plusieurs conducteurs"));
    AjouterFilCoupe(edit.document(), wires());
    placeJunctionsAtTees(edit.document(), host().activeFolio(), host().options());
    // A run starting with poNone joins the previous undo step, while others open their own. The
    // shape must be read before advance() changes the bundle.
    bundle_->OrientDebut == TOrientPFil::poNone ? edit.amend() : edit.commit();
    bundle_->advance();
}

void BundleTool::paintOverlay(const PaintContext& context) const
{
    if (!bundle_)
        return;
    for (const TFilBus& wire : wires())
        paint(context, wire);
}

} // namespace quimbel::zarvel
