/*
 * Binds the four marking commands: three to a tool each, and the refresh of folio references to a
 * function that works without a tool.
 */
#include "schematic_editor/tools/marking/marking_commands.h"

#include "schematic_editor/tools/marking/cable_entry_tool.h"
#include "schematic_editor/tools/marking/number_tool.h"
#include "schematic_editor/tools/marking/reference_tool.h"

namespace quimbel::zarvel {

void bindMarkingCommands(const Binder& bind)
{
    bind.tool<NumberTool>(Cmd::WireNumber);
    bind.tool<ReferenceTool>(Cmd::FolioReference);
    bind.tool<CableEntryTool>(Cmd::CableEntry);
    bind.onDocument(Cmd::RefreshFolioReferences, MenuActualiserRenvoiFolioTA);
}

} // namespace quimbel::zarvel
