/*
 * Binds MergeCabinets to the shared merge dialog, which cabinetMerge supplies with what is
 * particular to cabinets.
 */
#include "cabinet_editor/merge/merge_command.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/merge/merge_dialog.h"
#include "core/model/cabinet/cabinet_merge.h"

namespace quimbel::mokran {

void bindMergeCommands(const Binder& bind)
{
    bind.dialog<TDlg180>(Cmd::MergeCabinets, cabinetMerge());
}

} // namespace quimbel::mokran
