#include "symbol_editor/tools/moving/point_drags.h"

#include "core/foundation/text/translate.h"
#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

PinDrag::PinDrag(SymbolHost& host, const TBroche& pin, const PointerEvent& grab)
    : LiveDrag(host, tr("Déplacer une broche")), pin_(lift(pin)), start_(pin),
      reference_(grab.snapped), grabbed_(grab.pixel)
{
}

void PinDrag::move(const PointerEvent& event)
{
    moved_ = moved_ || event.pixel != grabbed_;
    if (!moved_)
        return;
    pin_.Pos = constrainedPoint(event, reference_);
    const TPoint shift = pin_.Pos - start_.Pos;
    pin_.PosNom = start_.PosNom + shift;
    pin_.PosNum = start_.PosNum + shift;
}

PinTextDrag::PinTextDrag(SymbolHost& host, const TBroche& pin, Text text, const PointerEvent& grab)
    : LiveDrag(host, text == Text::name ? tr("Déplacer le nom d'une broche")
                                        : tr("Déplacer le numéro d'une broche")),
      pin_(lift(pin)), text_(text), grip_(text == Text::name ? pin.PosNom : pin.PosNum, grab)
{
}

void PinTextDrag::move(const PointerEvent& event)
{
    // A name standing on end follows the pointer freely: Ctrl and Alt do not hold it.
    const bool upright = text_ == Text::name && pin_.PoliceNom.Angle != 0;
    anchor() = upright ? grip_.followFree(event) : grip_.follow(event);
}

SymbolPointDrag::SymbolPointDrag(SymbolHost& host, const QString& operation, PointOf point,
                                 const PointerEvent& grab)
    : LiveDrag(host, operation), host_(host), point_(point(edit().change(host.symbol()))),
      grip_(point_, grab)
{
}

void SymbolPointDrag::move(const PointerEvent& event)
{
    const TPoint next = grip_.follow(event);
    if (next == point_)
        return;
    point_ = next;
    host_.Rafraichir();
}

} // namespace quimbel::plenor
