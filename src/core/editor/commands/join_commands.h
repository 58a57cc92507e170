#pragma once

#include "core/editor/commands/command_table.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace quimbel {

/// One table of the rows that a program shares with others and of its own, in that order.
std::vector<CommandSpec> joinCommands(std::initializer_list<std::span<const CommandSpec>> parts);

} // namespace quimbel
