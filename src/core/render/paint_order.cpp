/*
 * Turns stored numbers into kinds, keeping their sequence and repeats; 27, `Cartouche`, is the
 * last accepted.
 */
#include "core/render/paint_order.h"

namespace quimbel {

PaintOrder printOrder(std::span<const int> stored)
{
    PaintOrder order;
    for (const int kind : stored) {
        if (kind >= 0 && kind <= int(PaintKind::Cartouche))
            order.append(PaintKind(kind));
    }
    return order;
}

} // namespace quimbel
