#pragma once

namespace quimbel {

class TArmoire;

/// Appends copies of another cabinet's mounted symbols, whose folios come after the first
/// `folioShift` of `target`. They keep their identifiers but for those that `target` uses, which
/// are renumbered with the links that name them; the source is not changed.
void RefC_AjouterArmoire(const TArmoire& source, TArmoire& target, int folioShift);

} // namespace quimbel
