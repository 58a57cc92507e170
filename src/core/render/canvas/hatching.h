#pragma once

#include "core/render/canvas/shapes.h"

namespace quimbel {

/// Rules the inside of an outline, given in the QPainter's units. An editor's view keeps the lines
/// a few pixels apart at every zoom; elsewhere they are 2 mm apart.
void HachurerForme(const PaintContext& context, const QPainterPath& outline, const Fill& fill);

} // namespace quimbel
