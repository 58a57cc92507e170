#include "cabinet_editor/commands/list_commands.h"

#include "cabinet_editor/lists/cabinet_lister.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/object_list/object_list_dialog.h"
#include "core/editor/dialogs/object_list/objects_outside_first.h"
#include "core/editor/dialogs/reports/revision_list_dialog.h"
#include "core/model/cabinet/folio_operations.h"

namespace quimbel::mokran {

namespace {

/// Dimensions first measure at their folio's scale.
void MenuListeObjet(CabinetHost& host)
{
    const auto synchronise = [](TArmoire& cabinet) {
        SynchroniserEchelle(cabinet, cabinet.ListFo.SetFolioTous());
    };
    if (offerObjectsOutsideFolios(host, synchronise))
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
