#pragma once

#include "core/foundation/style/font.h"

namespace quimbel {

class TBornier;
class TSchema;

/// What the editor's tab "Aspect" sets on the texts of a strip.
struct StripLooks {
    TPolice nameFont;
    bool showNumbers = true;
    TPolice numberFont;
    bool showPositions = false;
    TPolice positionFont;

    bool operator==(const StripLooks&) const = default;
};

/// As the strip shows them now: its first terminal tells the visibility.
StripLooks looksOf(const TBornier& strip);

/// Fonts and visibility, without laying the strip out again.
void AppliquerAspect(TBornier& strip, const StripLooks& looks);

/// Lays the strip out in place, after recomputing its position texts when asked.
void RegenererBornier(const TSchema& schematic, TBornier& strip, const StripLooks& looks,
                      bool recomputePositions);

} // namespace quimbel
