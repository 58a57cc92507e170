#pragma once

#include "core/editor/commands/command_table.h"

namespace quimbel::zarvel {

/// The caption, icon and keys of every command.
std::span<const CommandSpec> commandSpecs();

} // namespace quimbel::zarvel
