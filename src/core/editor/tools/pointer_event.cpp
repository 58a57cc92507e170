/*
 * Builds an event from a pixel alone, converting it to the model forms; with no button set,
 * isLeft() and isRight() are false.
 */
#include "core/editor/tools/pointer_event.h"

#include "core/render/paint_context.h"

namespace quimbel {

PointerEvent PointerEvent::at(QPointF pixel, const Viewport& viewport)
{
    return {.pixel = pixel,
            .exact = viewport.transform().unmap(pixel),
            .snapped = viewport.EcranVersModele(pixel, viewport.Accro()),
            .fine = viewport.EcranVersModele(pixel, viewport.fineStep()),
            .viewport = viewport};
}

} // namespace quimbel
