#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel {

/// A relay logic of any length. Each folio has ten rungs of three contacts and a coil between two
/// rails: 40 symbols, 120 wires, their junctions and their numbers. The rails go on to the next
/// folio by references, and each coil has the name of three contacts on the following folios.
TSchema largeSchematic(int folioCount, bool linked = true);

} // namespace quimbel
