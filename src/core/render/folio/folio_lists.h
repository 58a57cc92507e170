#pragma once

#include "core/render/paint_context.h"

/// The walks over a folio's objects that a document's folio painter makes. Each object is painted
/// by its kind's `paint`, found from its type, unless a tool is dragging it.
namespace quimbel {

void paintUnlessLeftOut(const PaintContext& context, const auto& object, auto... how)
{
    if (!context.leftOut.contains(&object))
        paint(context, object, how...);
}

/// Objects that no list holds, like the marks of a frame.
void paintEach(const PaintContext& context, const auto& objects)
{
    for (const auto& object : objects)
        paintUnlessLeftOut(context, object);
}

/// By the list's index of the context's folio, in the list's order.
void paintOnFolio(const PaintContext& context, const auto& list, auto... how)
{
    for (const auto* object : list.onFolio(context.folio))
        paintUnlessLeftOut(context, *object, how...);
}

/// The same with a painter of another name.
void paintOnFolioWith(const PaintContext& context, const auto& list, auto&& painter)
{
    for (const auto* object : list.onFolio(context.folio)) {
        if (!context.leftOut.contains(object))
            painter(context, *object);
    }
}

} // namespace quimbel
