#pragma once

namespace quimbel {

class FolioDocument;
class TSchema;

/// Hands render the schematic's layers, their screen order and the painters of its own objects.
/// The program calls it once at start, before anything is painted.
void registerSchematicPainting();

/// The document as a schematic, or null for another kind or none.
const TSchema* asSchematic(const FolioDocument* document);

} // namespace quimbel
