/*
 * Sends grid columns out to a spreadsheet and reads the edited values back into the grid.
 * roundTripLayout names the key columns and the editable ones, and export and import each build it
 * from fieldsOnly_, so the box should stand the same for both steps. An import changes the grid;
 * the symbols follow when the dialog is applied.
 */
#include "core/editor/bulk_edit/round_trip_files.h"
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/bulk_symbols/symbol_grid_columns.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"

// The round trip of the bulk symbol editor's grid through a spreadsheet.

namespace quimbel {

namespace {

RoundTripLayout roundTripLayout(bool fieldsOnly)
{
    RoundTripLayout layout{.keyColumns = {symbolColumn::symbol, symbolColumn::position}};
    for (int field = 1; field <= 8; ++field)
        layout.editedColumns.push_back(symbolColumn::field(field));
    if (fieldsOnly)
        return layout;
    // Takes every column in this run, so it depends on the order in symbolGridColumns: price,
    // maker name and references, products, comment, location. A column inserted between them would
    // join the file as well.
    for (int column = symbolColumn::price; column <= symbolColumn::location; ++column)
        layout.editedColumns.push_back(column);
    layout.editedColumns.push_back(symbolColumn::cabinetView);
    layout.editedColumns.push_back(symbolColumn::cabinetFolder);
    return layout;
}

} // namespace

// Hands over pointers to the dialog's own label, box and folder, so the result must not outlive
// the dialog.
RoundTripFiles TDlg118::roundTripFiles()
{
    return {.dialog = this,
            .document = host().document().FileName,
            .file = roundTripFile_,
            .opens = opensRoundTrip_,
            .folder = &InitialDirExportXLS};
}

void TDlg118::exportForRoundTrip()
{
    exportRoundTripFile(roundTripFiles(),
                        exportForEditing(*grid_, roundTripLayout(fieldsOnly_->isChecked()),
                                         listAsText_->isChecked()));
}

void TDlg118::importRoundTrip()
{
    const RoundTripWording wording{.operation = caption(),
                                   .heading = tr("Export") + " / " +
                                              tr("Modifier les 8 champs "
                                                 "par Export / Import XLS"),
                                   .option = fieldsOnly_->text(),
                                   .optionOn = fieldsOnly_->isChecked()};
    if (!importRoundTripFile(roundTripFiles(), *grid_, roundTripLayout(fieldsOnly_->isChecked()),
                             wording))
        return;
    // Imported prices are plain text in the grid, so they are checked like typed ones, before the
    // balance closes the report.
    checkPrices();
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked());
    fillList();
}

} // namespace quimbel
