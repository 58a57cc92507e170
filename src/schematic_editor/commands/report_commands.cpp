/*
 * Runs the report dialogs of the schematic editor. Each handler builds its dialog on the stack,
 * runs it modally and, if it was accepted, lets showNewFolios move the view when the generation
 * changed the set of folios. Reports that can show linked texts also receive a function that
 * resolves them against the schematic's workbook.
 */
#include "schematic_editor/commands/report_commands.h"

#include "core/editor/dialogs/reports/bill_of_materials_dialog.h"
#include "core/editor/dialogs/reports/cable_symbol_book_dialog.h"
#include "core/editor/dialogs/reports/input_output_dialog.h"
#include "core/editor/dialogs/reports/revision_list_dialog.h"
#include "core/editor/dialogs/reports/table_export_dialog.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic.h"
#include "schematic_editor/dialogs/reports/cable_book_dialog.h"
#include "schematic_editor/files/linked_workbook.h"
#include "schematic_editor/options/options.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {
namespace {

/// What a stored text shows, where it links to a cell of the schematic's workbook.
std::function<QString(const QString&)> linkedTexts(SchematicHost& host)
{
    // The host is captured by reference and its document and workbook are looked up at each call,
    // so the function must not outlive the host.
    return [&host](const QString& text) {
        return TexteLienXLS(host.document(), text, host.extension<LinkedWorkbook>().OExport());
    };
}

/// After a generation that added or deleted folios, the last folio is shown.
void showNewFolios(SchematicHost& host, const GeneratorDialog& dialog)
{
    // Folios are numbered from zero: with 12 folios the one shown is 11. The count is read after
    // the dialog has run, so it already includes the additions and deletions.
    if (dialog.NouveauFolio() || dialog.FolioSuprime())
        host.ChangerFolio(host.document().folioCount() - 1);
}

void MenuNomenclature(SchematicHost& host)
{
    TDlg138 dialog(host, linkedTexts(host));
    if (dialog.exec() == QDialog::Accepted)
        showNewFolios(host, dialog);
}

// Unlike the book made from cable symbols, this one also needs the names of the definition fields,
// taken from the current options.
void MenuGenererCarnetCableDefCable(SchematicHost& host)
{
    TDlg175 dialog(host, OptionsCourantes.DefCable.Nom, linkedTexts(host));
    if (dialog.exec() == QDialog::Accepted)
        showNewFolios(host, dialog);
}

void MenuGenererCarnetCableSymbole(SchematicHost& host)
{
    TDlg152 dialog(host, linkedTexts(host));
    if (dialog.exec() == QDialog::Accepted)
        showNewFolios(host, dialog);
}

void MenuRevision(SchematicHost& host)
{
    TDlg130 dialog(host);
    if (dialog.exec() == QDialog::Accepted)
        showNewFolios(host, dialog);
}

void MenuEntreeSortie(SchematicHost& host)
{
    TDlg167 dialog(host);
    if (dialog.exec() == QDialog::Accepted)
        showNewFolios(host, dialog);
}

} // namespace

void bindReportCommands(const Binder& bind)
{
    bind.onDocument(Cmd::BillOfMaterials, MenuNomenclature);
    bind.onDocument(Cmd::CableBookFromDefinitions, MenuGenererCarnetCableDefCable);
    bind.onDocument(Cmd::CableBookFromSymbols, MenuGenererCarnetCableSymbole);
    bind.onDocument(Cmd::RevisionList, MenuRevision);
    bind.onDocument(Cmd::InputOutputList, MenuEntreeSortie);
    bind.dialog<TDlg157>(Cmd::ExportTables);
}

} // namespace quimbel::zarvel
