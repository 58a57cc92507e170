#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

/// Paints an object unless a tool is dragging it.
void paintUnlessLeftOut(const PaintContext& context, const auto& object, auto... how)
{
    if (!context.leftOut.contains(&object))
        paint(context, object, how...);
}

/// Paints the objects of a list that lie on the context's folio, in the list's order.
void paintOnFolio(const PaintContext& context, const auto& list, auto... how)
{
    for (const auto* object : list.onFolio(context.folio))
        paintUnlessLeftOut(context, *object, how...);
}

} // namespace quimbel
