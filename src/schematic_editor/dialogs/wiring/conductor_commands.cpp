/*
 * Binds the command that opens a dialog on the host's `Courant()` and stores the dialog's two
 * results there only when `run()` returns true.
 */
#include "schematic_editor/dialogs/wiring/conductor_commands.h"

#include "schematic_editor/dialogs/wiring/wire_type_dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

void bindConductorCommands(const Binder& bind)
{
    bind.onDocument(Cmd::ConductorTypes, [](SchematicHost& host) {
        TDlg124 dialog(host, host.Courant());
        if (dialog.run())
            host.Courant() = {dialog.CaracFil(), dialog.CaracCable()};
    });
}

} // namespace quimbel::zarvel
