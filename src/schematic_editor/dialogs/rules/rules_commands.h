#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel::zarvel {

/// Asks which rules to check, checks them and marks the findings on the folios.
void MenuVRE(SchematicHost& host);

void bindRulesCommands(const Binder& bind);

} // namespace quimbel::zarvel
