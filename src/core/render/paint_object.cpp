/*
 * Finds the painter of an object known just by its base type. Painters registered by document
 * types are asked first, then the built-in kinds one after the other, and the first to accept ends
 * the search. An object that none accepts is silently not drawn.
 */
#include "core/render/paint_object.h"

#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/drawing.h"
#include "core/model/picture/logo.h"
#include "core/model/symbol/symbol.h"
#include "core/model/table/table.h"
#include "core/model/text/note.h"
#include "core/render/document_painters.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/image_painter.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/symbol/mini_drawing_painter.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/render/table/table_painter.h"

namespace quimbel {
namespace {

/// A kind must come before the one that it derives from.
template <typename... Kinds>
void paintAsFirstOf(const PaintContext& context, const TVisible& object)
{
    (paintAs<Kinds>(context, object) || ...);
}

} // namespace

void paint(const PaintContext& context, const TVisible& object)
{
    // A registered painter returns true once it has handled the object, so it can also take over a
    // built-in kind.
    for (const ObjectPainter painter : documentPainters().objectPainters()) {
        if (painter(context, object))
            return;
    }
    // The fold over `||` stops at the first success, so a derived kind listed after its base would
    // be painted as the base.
    paintAsFirstOf<TSymbole, TTableau, TTexte, TZoneNote, TZoneTexte, TDessinDsT, TDessinDaT,
                   TCourbe, TLogoQH, TContour, TArc, TZoneDessin, TBroche, TMiniDessin>(context,
                                                                                        object);
}

} // namespace quimbel
