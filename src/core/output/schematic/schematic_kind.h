#pragma once

namespace quimbel {

/// Hands render and output all that the schematic paints and exports of its own. Every program
/// that shows, prints or exports schematics calls it once at start.
void registerSchematicKind();

} // namespace quimbel
