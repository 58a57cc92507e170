#include "cabinet_editor/commands/list_commands.h"

#include "cabinet_editor/lists/cabinet_lister.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/object_list/object_list_dialog.h"
#include "core/editor/dialogs/reports/revision_list_dialog.h"
#include "core/model/cabinet/folio_operations.h"
#include "core/model/document/checks/outside_folio.h"

namespace quimbel::mokran {

namespace {

/// Dimensions first measure at their folio's scale, and the objects that lie outside every
/// folio are offered for deletion: what that changes is one undo step of its own.
void MenuListeObjet(CabinetHost& host)
{
    CabinetEdit edit(host, tr("Liste des objets"));
    SynchroniserEchelle(edit.document(), edit.document().ListFo.SetFolioTous());
    const OutsideChoice choice =
        ObjetHorsFolio(edit.document(), edit.document().ListFo.SetFolioTous(), {});
    if (choice == OutsideChoice::Cancelled)
        return;
    edit.commitIfChanged();
    TDlg107(host, std::make_unique<CabinetLister>(host)).exec();
}

/// A table laid on new folios shows the last of them.
void MenuListeRevision(CabinetHost& host)
{
    TDlg130 dialog(host);
    dialog.exec();
    if (dialog.NouveauFolio())
        host.ChangerFolio(host.document().folioCount() - 1);
}

/// A cabinet's symbols link to no workbook: their names are exported as they stand.
void MenuEditerSymbole(CabinetHost& host)
{
    MenuEditerTousLesSymboles(host);
}

} // namespace

void bindListCommands(const Binder& bind)
{
    bind.onDocument(Cmd::ObjectList, MenuListeObjet);
    bind.onDocument(Cmd::RevisionList, MenuListeRevision);
    bind.onDocument(Cmd::EditAllSymbols, MenuEditerSymbole);
}

} // namespace quimbel::mokran
