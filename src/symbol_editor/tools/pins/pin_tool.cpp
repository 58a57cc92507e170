/*
 * Places pins from a template kept with the window. `Btn_Broche` fills the template through the
 * dialog and starts the tool; `move` and `press` then position or turn the template itself, and
 * `place` commits a copy of it. The last number and the `Incrementer` flag carry the numbering
 * from one pin to the next.
 */
#include "symbol_editor/tools/pins/pin_tool.h"

#include "core/editor/picking/symbol_picker.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/render/paint_object.h"
#include "symbol_editor/commands/pin_repeat.h"
#include "symbol_editor/commands/symbol_modes.h"

namespace quimbel::plenor {

PinTool::PinTool(SymbolHost& host, PinTemplate& pins, PinRepeat& repeat,
                 std::optional<PinWideChanges> changes)
    : HostedTool(host, mBrocheNew), pins_(pins), repeat_(repeat), changes_(std::move(changes))
{
}

MouseHelp PinTool::help() const
{
    return {tr("Placer"), tr("Tourner de 90°"), tr("Fin")};
}

void PinTool::move(const PointerEvent& event)
{
    pins_.B1.Pos = event.snapped;
    shown_ = true;
}

bool PinTool::isTaken(TPoint point) const
{
    const PointerEvent at = PointerEvent::at({}, host().viewport());
    return bool(SymbolPicker(host(), at, point).BrocheSousPoint(host().viewport().Accro(), false));
}

void PinTool::press(const PointerEvent& event)
{
    pins_.B1.Pos = event.snapped;
    if (!event.isLeft()) {
        // The template itself is turned, so the pins placed later keep the new direction.
        pins_.B1.TournerSurPlace(1);
        return;
    }
    if (isTaken(event.snapped)) {
        AfficherMessage(tr("Il y a déjà une broche ici !"));
        return;
    }
    place(event.snapped);
}

void PinTool::place(TPoint point)
{
    TBroche pin = pins_.B1;
    pin.Pos = point;
    pin.ReplacerNom();
    pin.ReplacerNum();
    if (pins_.Incrementer) {
        pin.Num = IncrementerNumeroTexte(pins_.DernierNumero);
        pins_.DernierNumero = pin.Num;
    }
    SymbolEdit edit(host(), tr("Nouvelle broche"));
    TSymbole& symbol = edit.document().symbol();
    symbol.LBr.push_back(pin);
    // Emptied at the first use and applied before the commit: the first pin and the changes to the
    // others form one undo step, and later pins bring no changes.
    if (const std::optional<PinWideChanges> changes = std::exchange(changes_, std::nullopt))
        changes->applyTo(symbol);
    edit.commit();
    pins_.Incrementer = true;
    repeat_.notePlacedPin(pin);
}

void PinTool::paintOverlay(const PaintContext& context) const
{
    if (shown_)
        paint(context, pins_.B1);
}

void Btn_Broche(SymbolHost& host, PinRepeat& repeat, const AskPin& ask)
{
    PinTemplate& pins = host.extension<PinTemplate>();
    // Cancelling leaves `DernierNumero` as it was, so the same number is proposed next time.
    pins.B1.Num = IncrementerNumeroTexte(pins.DernierNumero);
    std::optional<PinWideChanges> changes = ask(host, pins.B1);
    if (!changes) {
        host.selectTool(TMode::mNul);
        return;
    }
    pins.B1 = changes->model;
    pins.DernierNumero = pins.B1.Num;
    // With 7 placed last, the dialog proposes 8; if kept, the first pin takes it as it stands, and
    // the flag that `place` then sets makes the next one 9.
    pins.Incrementer = false;
    host.setTool(std::make_unique<PinTool>(host, pins, repeat, std::move(changes)));
}

} // namespace quimbel::plenor
