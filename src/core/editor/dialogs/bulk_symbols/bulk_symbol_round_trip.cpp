#include "core/editor/bulk_edit/bulk_round_trip.h"
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/bulk_symbols/symbol_grid_columns.h"
#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QFileInfo>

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
    for (int column = symbolColumn::price; column <= symbolColumn::location; ++column)
        layout.editedColumns.push_back(column);
    layout.editedColumns.push_back(symbolColumn::cabinetView);
    layout.editedColumns.push_back(symbolColumn::cabinetFolder);
    return layout;
}

} // namespace

void TDlg118::exportForRoundTrip()
{
    Workbook workbook;
    workbook.sheets.push_back(exportForEditing(*grid_, roundTripLayout(fieldsOnly_->isChecked()),
                                               listAsText_->isChecked()));
    const auto path = chooseFileToSave(
        this, {.title = tr("1 - Exporter le fichier XLS"),
               .filter = tr("Classeur Excel|*.xlsx|Classeur OpenDocument|*.ods|"
                            "Classeur Excel 97-2003|*.xls"),
               .folder = InitialDirExportXLS,
               .fileName = fileNameOf(SansExtension(host().document().FileName)) + ".xlsx",
               .defaultSuffix = "xlsx"});
    if (!path)
        return;
    writeWorkbook(std::move(workbook), *path);
    InitialDirExportXLS = folderOf(*path);
    roundTripFile_->setText(*path);
    if (opensRoundTrip_->isChecked())
        OuvrirFichier(roundTripFile_->text());
}

void TDlg118::importRoundTrip()
{
    const QString known = roundTripFile_->text();
    const auto path =
        chooseFileToOpen(this, {.filter = readableWorkbooksFilter(),
                                .fileName = QFileInfo::exists(known) ? known : QString()});
    if (!path)
        return;
    const auto workbook = readChosenWorkbook(this, *path);
    if (!workbook || workbook->sheets.empty())
        return;
    const RoundTripWording wording{.document = host().document().FileName,
                                   .file = *path,
                                   .operation = caption(),
                                   .heading = tr("Export") + " / " +
                                              tr("Modifier les 8 champs "
                                                 "par Export / Import XLS"),
                                   .option = fieldsOnly_->text(),
                                   .optionOn = fieldsOnly_->isChecked()};
    if (!importEdited(*grid_, workbook->sheets.front(), roundTripLayout(fieldsOnly_->isChecked()),
                      wording))
        return;
    checkPrices();
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked());
    fillList();
}

} // namespace quimbel
