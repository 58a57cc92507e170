/*
 * Concatenates command tables into one vector, copying the rows in argument order; repeated rows
 * are kept.
 */
#include "core/editor/commands/join_commands.h"

namespace quimbel {

std::vector<CommandSpec> joinCommands(std::initializer_list<std::span<const CommandSpec>> parts)
{
    std::vector<CommandSpec> joined;
    for (std::span<const CommandSpec> part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

} // namespace quimbel
