#pragma once

#include "core/model/wiring/wires/attached_wires.h"

#include <optional>
#include <span>
#include <vector>

namespace quimbel {

class TSchema;
class TSymbole;

/// For each terminal symbol, the cable core under the wires that end on its pins, as a walk over
/// the wires of its folio finds it; none for a null terminal. Each folio's wires are walked once
/// for all the terminals on it, not once for each.
std::vector<std::optional<CableCore>> cableCoresOf(const TSchema& schema,
                                                   std::span<const TSymbole* const> terminals);

} // namespace quimbel
