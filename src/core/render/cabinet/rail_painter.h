#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TCustomRG;
class TRail;

enum class RailAxis { Hidden, Shown };

/// At the context's folio scale: the body, the centre line when asked, a metal rail's two profile
/// lines, then the label when it is visible. A rail that is neither level nor upright shows only
/// its label.
void DessinerRail(const PaintContext& context, const TRail& rail, RailAxis axis = RailAxis::Hidden);

/// The rectangle that a rail or a duct covers at that scale, in the model.
QRectF railDuctBody(const TCustomRG& object, double scale);

} // namespace quimbel
