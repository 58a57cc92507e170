#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel::zarvel {

/// The shipped example, whose symbols name products of the shipped base, saved to scratch.
TSchema shippedProductExample();
/// The first symbol to place whose one product is complete; null when none.
const TSymbole* firstWithOneProduct(const TSchema& schema);

} // namespace quimbel::zarvel
