/*
 * Stores one painting function with the folio active at that moment, and runs it while that folio
 * is the active one.
 */
#include "core/editor/marks/passing_marks.h"

#include "core/editor/host/editor_host.h"

namespace quimbel {

void PassingMarks::show(Painter painter)
{
    painter_ = std::move(painter);
    folio_ = host_.activeFolio();
    host_.updateOverlay();
}

void PassingMarks::paintOverlay(const PaintContext& context) const
{
    if (painter_ && folio_ == host_.activeFolio())
        painter_(context);
}

} // namespace quimbel
