/*
 * Connects the numbering, symbol and cable commands to the dialogs and functions that carry them
 * out. Some commands open a dialog type directly, while others go through a function that prepares
 * data or wraps the result in an edit. Two such functions are local to this code because they need
 * the host's document or its extensions.
 */
#include "schematic_editor/dialogs/numbering/numbering_commands.h"

#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/symbol_links/cross_reference_list_dialog.h"
#include "core/model/schematic/links/linked_cells.h"
#include "schematic_editor/dialogs/bulk_cables/bulk_cable_dialog.h"
#include "schematic_editor/dialogs/naming/automatic_links_dialog.h"
#include "schematic_editor/dialogs/naming/renumber_symbols_dialog.h"
#include "schematic_editor/dialogs/numbering/numbering_dialog.h"
#include "schematic_editor/dialogs/numbering/personal_method_dialog.h"
#include "schematic_editor/files/linked_workbook.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

void MenuStyleNumerotation(SchematicHost& host)
{
    // The dialog starts from the document's style, and cancelling returns before any edit is
    // opened.
    TDlg129 dialog(host.widget(), host.options(), host.document().StyleNum);
    if (!dialog.run())
        return;
    SchematicEdit edit(host, dialog.windowTitle());
    edit.document().StyleNum = dialog.style();
    // Accepting the dialog without changing the style is left to this call, which commits if
    // something changed.
    edit.commitIfChanged();
}

/// The names of the pins' export show the cells of the schematic's workbook that they link to.
void MenuEditerSymbole(SchematicHost& host)
{
    // The callback turns a name into its link text using the workbook held by the window's
    // extension; it refers to `host`, which must outlive it.
    MenuEditerTousLesSymboles(host, [&host](const QString& name) {
        return TexteLienXLS(host.document(), name, host.extension<LinkedWorkbook>().OExport());
    });
}

} // namespace

void bindNumberingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::NumberingMethod, MenuStyleNumerotation);
    bind.onDocument(Cmd::NumberWires, MenuNumeroterSchema);
    bind.dialog<TDlg113>(Cmd::RenumberSymbols);
    bind.dialog<TDlg169>(Cmd::AutomaticCrossReferences);
    bind.dialog<TDlg135>(Cmd::CrossReferenceList);
    bind.onDocument(Cmd::EditAllSymbols, MenuEditerSymbole);
    bind.onDocument(Cmd::EditAllCables, MenuEditerTousLesCables);
}

} // namespace quimbel::zarvel
