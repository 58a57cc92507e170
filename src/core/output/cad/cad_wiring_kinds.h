#pragma once

namespace quimbel {

class CadBuilder;
class TSchema;

// The schematic's own kinds, in the order in which they are exported.

/// Wires, cable definitions, junctions, numbers, folio references, cable entries, strips.
void exportWiring(CadBuilder& builder, const TSchema& schematic);
/// Wire numbers, as multi-line texts.
void exportWireNumbers(CadBuilder& builder, const TSchema& schematic);
/// Cable entries, each a block named after its index when grouped.
void exportCableEntries(CadBuilder& builder, const TSchema& schematic);

} // namespace quimbel
