#pragma once

namespace quimbel {

class TBornier;

/// Adds the drawing of each level to a strip that has just been laid out. Colour fills go first in
/// `LDstBor`, so that they lie under everything else.
void addLevelSigns(TBornier& strip);

} // namespace quimbel
