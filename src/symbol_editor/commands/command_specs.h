#pragma once

#include "core/editor/commands/command_table.h"

#include <span>

namespace quimbel::plenor {

/// Every command of Plenor: caption, icon, keys and the tool mode of a tool's button.
std::span<const CommandSpec> commandSpecs();

} // namespace quimbel::plenor
