#pragma once

#include "core/model/wiring/folio_reference.h"

namespace quimbel {

/// Applies a geometric change to one side of a folio reference, whichever sides are in hand.
inline void changeSide(TRenvoiFolio& reference, int side, const auto& change)
{
    const auto gesture = std::tuple(reference.RActif, reference.DepR1, reference.DepR2);
    reference.RActif = side;
    reference.DepR1 = side == 1;
    reference.DepR2 = side == 2;
    change(reference);
    std::tie(reference.RActif, reference.DepR1, reference.DepR2) = gesture;
}

} // namespace quimbel
