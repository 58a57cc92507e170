/*
 * Binds the folio menu's commands, some to plain functions on the host and others to dialogs.
 * Nothing is kept here between commands; the functions and dialogs do the work.
 */
#include "cabinet_editor/tools/folios/folio_commands.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/folio/creation/copy_folio_dialog.h"
#include "core/editor/dialogs/folio/folio_commands.h"
#include "core/editor/dialogs/folio/rename_folios_dialog.h"
#include "core/editor/dialogs/folio/sort_folios_dialog.h"
#include "core/editor/dialogs/merge/merge_dialog.h"
#include "core/model/cabinet/cabinet_merge.h"

namespace quimbel::mokran {

void bindFolioCommands(const Binder& bind)
{
    bind.onDocument(Cmd::InsertFolio, MenuInsererFolio);
    bind.dialog<TDlg101>(Cmd::RenameFolios);
    // The dialog is built for this one run and its result is not used.
    bind.onDocument(Cmd::SortFolios, [](CabinetHost& host) { TDlg127(host).run(); });
    bind.onDocument(Cmd::EraseFolios, MenuEffacerFolio);
    bind.onDocument(Cmd::DeleteFolios, MenuSupprimerFolio);
    bind.onDocument(Cmd::DuplicateFolio, MenuDupliquerFolio);
    bind.dialog<TDlg141>(Cmd::CopyFolioFrom);
    // `cabinetMerge()` is called once, when the commands are bound, and not each time the dialog
    // opens.
    bind.dialog<TDlg180>(Cmd::MergeCabinets, cabinetMerge());
    bind.onDocument(Cmd::GoToFolio, MenuAfficherLeFolio);
}

} // namespace quimbel::mokran
