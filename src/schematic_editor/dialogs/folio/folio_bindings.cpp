/*
 * Connects the folio commands to the dialogs and functions that carry them out. Two of them need
 * steps of their own here: sorting, which is followed by a refresh of the devices that references
 * name, and editing a background symbol, which goes through a temporary place in the schematic's
 * list.
 */
#include "schematic_editor/dialogs/folio/folio_bindings.h"

#include "core/editor/dialogs/folio/background/background_symbols_dialog.h"
#include "core/editor/dialogs/folio/creation/copy_folio_dialog.h"
#include "core/editor/dialogs/folio/folio_commands.h"
#include "core/editor/dialogs/folio/page/page_setup_dialog.h"
#include "core/editor/dialogs/folio/rename_folios_dialog.h"
#include "core/editor/dialogs/folio/sort_folios_dialog.h"
#include "core/editor/dialogs/folio/title_block/title_block_commands.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "schematic_editor/dialogs/symbol/symbol_dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {
namespace {

void MenuClasserFolio(SchematicHost& host)
{
    if (!TDlg127(host).run())
        return;
    // The devices that references name follow the new order, within the same undo step.
    SchematicEdit refresh(host, {});
    refreshReferenceDevices(refresh.document(), host.options().LiaisonParNumero);
    refresh.amendIfChanged();
    // Runs even if the refresh changed nothing, since the sorted order itself still has to be
    // shown.
    host.Rafraichir();
}

/// The symbol dialog works on the schematic's list, to which an edit never committed lends a copy.
TSymbole editedSymbol(SchematicHost& host, const TSymbole& symbol)
{
    // Has to live until the return, because symbols refers to its document. The result is copied
    // out before the loan is destroyed.
    const SchematicEdit loan(host, {});
    TListSym& symbols = loan.document().ListS;
    // The editor works on the element just added, and back() picks it up afterwards with its
    // changes. This counts on the edited symbol still being the last of the list.
    ModifierSymbole(host, symbols.push_back(symbol));
    return symbols.back();
}

void MenuSymboleArrierePlan(SchematicHost& host)
{
    // exec() returns only when the dialog closes, so the host captured by reference outlives the
    // calls to the lambda.
    TDlg166Sym(host, [&host](const TSymbole& symbol) { return editedSymbol(host, symbol); }).exec();
}

} // namespace

void bindFolioCommands(const Binder& bind)
{
    bind.onDocument(Cmd::NewFolio, MenuNouveauFolio);
    bind.onDocument(Cmd::InsertFolio, MenuInsererFolio);
    bind.dialog<TDlg101>(Cmd::RenameFolios);
    bind.onDocument(Cmd::SortFolios, MenuClasserFolio);
    bind.onDocument(Cmd::EraseFolios, MenuEffacerFolio);
    bind.onDocument(Cmd::DeleteFolios, MenuSupprimerFolio);
    bind.onDocument(Cmd::DuplicateFolio, MenuDupliquerFolio);
    bind.dialog<TDlg141>(Cmd::CopyFolioFrom);
    bind.onDocument(Cmd::GoToFolio, MenuAfficherLeFolio);

    bind.dialog<TDlg104ZV>(Cmd::PageSetup);
    bind.onDocument(Cmd::FrameMarks, MenuCadreRepere);
    bind.onDocument(Cmd::BackgroundSymbols, MenuSymboleArrierePlan);

    bind.onDocument(Cmd::DeleteTitleBlock, MenuCartoucheSupprimer);
    bind.onDocument(Cmd::MergeIntoTitleBlock, MenuCartoucheIntegrer);
    bind.onDocument(Cmd::EditTitleBlock, MenuCartoucheEditer);
}

} // namespace quimbel::zarvel
