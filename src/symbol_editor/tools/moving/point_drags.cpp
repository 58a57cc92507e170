/*
 * Drags a pin, one of its texts or a point of the symbol. Pins and symbol points are written as
 * the pointer moves; a pin text stays in place while its frame follows, and `drop` writes the
 * anchor from the last event kept. A click without movement leaves the position alone in each
 * case.
 */
#include "symbol_editor/tools/moving/point_drags.h"

#include "core/foundation/text/translate.h"
#include "core/render/canvas/shapes.h"
#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

namespace {

/// Of the frame that stands for a dragged pin text, in pixels.
constexpr double frameWidth = 2;

} // namespace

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
    // Measured from the start, so that the texts keep their distance: a pin going from (100, 200)
    // to (150, 200) takes a name at (110, 180) to (160, 180).
    const TPoint shift = pin_.Pos - start_.Pos;
    pin_.PosNom = start_.PosNom + shift;
    pin_.PosNum = start_.PosNum + shift;
}

// `anchor()` reads `pin_` and `text_`, so both must stay declared before `start_`.
PinTextDrag::PinTextDrag(SymbolHost& host, const TBroche& pin, Text text, const PointerEvent& grab)
    : LiveDrag(host, text == Text::name ? tr("Déplacer le nom d'une broche")
                                        : tr("Déplacer le numéro d'une broche")),
      pin_(lift(pin)), text_(text), frame_(text == Text::name ? pinNameFrame(pin, grab.viewport)
                                                              : pinNumberFrame(pin, grab.viewport)),
      start_(anchor()), grabbed_(grab.pixel)
{
    offset_ = grab.pixel - (grab.viewport.ModeleVersEcran(start_) + QPointF(frame_.corner));
    corner_ = grab.viewport.EcranVersModele(grab.pixel - offset_, finestStep);
}

void PinTextDrag::move(const PointerEvent& event)
{
    // Once an event has been kept, the grab pixel counts like any other, so the text can be
    // brought back there.
    if (!last_ && event.pixel == grabbed_)
        return;
    last_ = event;
    corner_ = constrainedPoint(shiftedBy(event, offset_), start_);
}

TPoint PinTextDrag::anchorFor(const PointerEvent& event) const
{
    // Adding the frame's corner turns the offset from that corner into one from the anchor:
    // grabbed 10 pixels right of the anchor with the corner at -20, the offset is 30, and 30 - 20
    // gives 10.
    const PointerEvent atAnchor = shiftedBy(event, offset_ + QPointF(frame_.corner));
    if (text_ == Text::name && pin_.PoliceNom.Angle != 0)
        return snappedOrFine(atAnchor);
    return constrainedPoint(atAnchor, start_);
}

void PinTextDrag::drop()
{
    if (last_)
        anchor() = anchorFor(*last_);
}

void PinTextDrag::paintOverlay(const PaintContext& context) const
{
    LiveDrag::paintOverlay(context);
    const QPointF corner = toPointF(corner_);
    const QRectF box(corner, corner + QPointF(frame_.size) * context.pixel());
    drawRectangle(context, box.normalized(), pixelStroke(context, clBlack, frameWidth));
}

// The reference must come from the symbol opened for change, and `point_` must be set before the
// grip reads it.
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
