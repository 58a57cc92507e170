#include "core/render/paint_object.h"

#include "core/model/cable/cable_definition.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/drawing.h"
#include "core/model/picture/logo.h"
#include "core/model/symbol/symbol.h"
#include "core/model/table/table.h"
#include "core/model/terminal_strip/terminal_strip.h"
#include "core/model/text/note.h"
#include "core/model/wiring/cable_entry.h"
#include "core/model/wiring/folio_reference.h"
#include "core/model/wiring/junction.h"
#include "core/model/wiring/wire.h"
#include "core/model/wiring/wire_number.h"
#include "core/render/cable/cable_painter.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/image_painter.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/symbol/mini_drawing_painter.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/render/table/table_painter.h"
#include "core/render/terminal_strip/strip_painter.h"
#include "core/render/wiring/cable_entry_painter.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "core/render/wiring/wire_painter.h"

namespace quimbel {
namespace {

template <typename Kind>
bool paintAs(const PaintContext& context, const TVisible& object)
{
    const auto* found = dynamic_cast<const Kind*>(&object);
    if (found)
        paint(context, *found);
    return found != nullptr;
}

/// A kind must come before the one that it derives from.
template <typename... Kinds>
void paintAsFirstOf(const PaintContext& context, const TVisible& object)
{
    (paintAs<Kinds>(context, object) || ...);
}

} // namespace

void paint(const PaintContext& context, const TVisible& object)
{
    paintAsFirstOf<TFilBus, TSymbole, TJonction, TNumero, TRenvoiFolio, TEntreCable, TDefCable,
                   TBornier, TTableau, TTexte, TZoneNote, TZoneTexte, TDessinDsT, TDessinDaT,
                   TCourbe, TLogoQH, TContour, TArc, TZoneDessin, TBroche, TMiniDessin>(context,
                                                                                        object);
}

} // namespace quimbel
