#pragma once

namespace quimbel {

class TSymbole;

/// The drawing of `chosen` in the place of `placed`, which keeps its fields, name, links and
/// slaves, and takes the file of the drawing.
TSymbole replacementOf(const TSymbole& placed, const TSymbole& chosen);

} // namespace quimbel
