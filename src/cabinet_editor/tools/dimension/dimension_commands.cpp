/*
 * Binds the dimension command to its tool, which takes the host alone.
 */
#include "cabinet_editor/tools/dimension/dimension_commands.h"

#include "cabinet_editor/tools/dimension/dimension_tool.h"

namespace quimbel::mokran {

void bindDimensionCommands(const Binder& bind)
{
    bind.tool<DimensionTool>(Cmd::Dimension);
}

} // namespace quimbel::mokran
