#pragma once

namespace quimbel {

class PaintContext;
class TZoneNote;

/// The lines of a note on a slip beside its icon, at the same size whatever the zoom.
void paintNoteBubble(const PaintContext& context, const TZoneNote& note);

} // namespace quimbel
