#pragma once

namespace quimbel {

/// Whether cable products can be chosen now: the cable base is in use and, when the cables live
/// in the product base, that base too. Tells the user which one is not.
bool cableProductChoicePossible(bool cableBaseInUse, bool productBaseInUse);

} // namespace quimbel
