#pragma once

#include "core/foundation/geometry/rectangle.h"

namespace quimbel {

/// Moves an object so that its box is in the middle of the frame.
void Centrer(auto& object, const TTaille& frame)
{
    if (const TTaille box = object.CalculerTaille(); !box.isNone())
        object.Deplacer(centringMove(box, frame));
}

} // namespace quimbel
