#include "symbol_editor/dialogs/objects/object_commands.h"

#include "symbol_editor/dialogs/objects/add_background_dialog.h"

namespace quimbel::plenor {

void bindObjectDialogCommands(const Binder& bind)
{
    bind.dialog<TDlg22>(Cmd::AddBackground);
}

} // namespace quimbel::plenor
