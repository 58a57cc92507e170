#pragma once

#include "core/editor/tools/block/block_rules.h"
#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

BlockRules schematicBlockRules();

/// The block tools, and copying, cutting and pasting a part.
void bindBlockCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::zarvel
