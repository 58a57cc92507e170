/*
 * Ties the wiring commands to what they start: five set a tool, while PlaceCableDefinition calls a
 * function on the document directly.
 */
#include "schematic_editor/tools/wiring/wiring_commands.h"

#include "schematic_editor/tools/wiring/bundle_tool.h"
#include "schematic_editor/tools/wiring/cable_definition_tools.h"
#include "schematic_editor/tools/wiring/cable_tool.h"
#include "schematic_editor/tools/wiring/junction_tool.h"
#include "schematic_editor/tools/wiring/wire_tool.h"

namespace quimbel::zarvel {

void bindWiringCommands(const Binder& bind)
{
    bind.tool<WireTool>(Cmd::Wire);
    bind.tool<BundleTool>(Cmd::Wires);
    bind.tool<JunctionTool>(Cmd::Junction);
    bind.tool<CableTool>(Cmd::Cable);
    bind.tool<CableTracingTool>(Cmd::DrawCableDefinition);
    bind.onDocument(Cmd::PlaceCableDefinition, defineAndPlaceCable);
}

} // namespace quimbel::zarvel
