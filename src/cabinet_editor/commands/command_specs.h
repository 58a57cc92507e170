#pragma once

#include "core/editor/commands/command_table.h"

namespace quimbel::mokran {

/// The caption, icon and keys of every command.
std::span<const CommandSpec> commandSpecs();

} // namespace quimbel::mokran
