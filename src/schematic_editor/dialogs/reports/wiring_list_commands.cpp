/*
 * Ties two commands to the dialog classes that serve them; the binder gets only the types, and
 * both can be built from a SchematicHost.
 */
#include "schematic_editor/dialogs/reports/wiring_list_commands.h"

#include "schematic_editor/dialogs/reports/markers_dialog.h"
#include "schematic_editor/dialogs/reports/wire_number_list_dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

void bindWiringListCommands(const Binder& bind)
{
    bind.dialog<TDlg151>(Cmd::WireNumberList);
    bind.dialog<TDlg165>(Cmd::MarkersAndLabels);
}

} // namespace quimbel::zarvel
