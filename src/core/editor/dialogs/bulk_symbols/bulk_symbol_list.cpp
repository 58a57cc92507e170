/*
 * Turns the grid's rows into two outputs: a list of names grouped by a chosen value, and a
 * workbook with one row per pin. fillList gathers the groups in LEnr and formats them into
 * listLines_; the text export then saves listLines_, while the workbook export reads LEnr. Both
 * saves therefore give the list as it was last filled, and need fillList to have run before them.
 */
#include "core/editor/bulk_edit/bulk_list_text.h"
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/bulk_symbols/symbol_grid_columns.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/widgets/controls/page_control.h"

#include <QTextEdit>

// The page "Liste" and the page "Export" of the bulk symbol editor: both read the grid.

namespace quimbel {

namespace {

constexpr int headLines = 6;
// Position of the file name in the combo box, and of the -1 in groupColumns; the three must move
// together.
constexpr int fileNameItem = 10;

/// The grid's column of each grouping, or -1 for the symbol's file name.
constexpr std::array<int, 14> groupColumns = {symbolColumn::field(2),
                                              symbolColumn::field(3),
                                              symbolColumn::field(4),
                                              symbolColumn::field(5),
                                              symbolColumn::field(6),
                                              symbolColumn::field(7),
                                              symbolColumn::field(8),
                                              symbolColumn::makerName,
                                              symbolColumn::makerRef1,
                                              symbolColumn::makerRef2,
                                              -1,
                                              symbolColumn::comment,
                                              symbolColumn::cabinetView,
                                              symbolColumn::location};

// Picks out lines by their index in what listHead returns: 3 is the file and 4 the folios. A line
// inserted above them there shifts these numbers.
bool isHeadingLine(int index)
{
    constexpr int fileLine = 3;
    constexpr int folioLine = 4;
    return index == fileLine || index == folioLine;
}

} // namespace

QStringList TDlg118::listHead() const
{
    const FolioDocument& document = host().document();
    return {NomLogiciel(),
            tr("Liste des symboles") + "  " + TexteDateCreation(OptionDossier.FormatDate),
            QString(),
            tr("Fichier:") + " " + document.FileName,
            tr("Folio: ") + TexteSetFolio(document, SetFolio, FolioSetText::List),
            QString()};
}

/// Only the page in front is filled: grouping every symbol of a large schematic takes a while.
void TDlg118::fillList()
{
    if (pages()->currentIndex() != listPage_)
        return;
    // LEnr outlives the call because the workbook export reads it, so it has to be emptied here;
    // otherwise every refill would add the same symbols again.
    LEnr.FreeObjetPointe();
    const int group = groupBy_->currentIndex();
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const TSymbole& symbol = *grid_->objects()[row];
        // Each ticked box excludes on its own, so one match is enough. The pin test wants exactly
        // one pin: a symbol without pins stays in the list.
        const bool ignored = (ignored_[0]->isChecked() && symbol.LBr.size() == 1) ||
                             (ignored_[1]->isChecked() && symbol.IsBorne()) ||
                             (ignored_[2]->isChecked() && symbol.IsCable()) ||
                             (ignored_[3]->isChecked() && symbol.IsEntreeSortie());
        if (ignored || (mastersWithSlaves_->isChecked() && symbol.IsEsclave()))
            continue;
        const QString name = grid_->text(row, symbolColumn::field(1));
        // The file name has no grid column, so it is read from the symbol. The test also keeps the
        // -1 in groupColumns from being used as a column number. Other values come from the grid
        // and so include edits not yet applied.
        const QString value = group == fileNameItem ? symbol.Divers.Fichier.Fichier
                                                    : grid_->text(row, groupColumns[group]);
        if (symbol.IsCI())
            LEnr.AddNewCIPorte(name, value);
        else
            LEnr.AddNewSimple(name, value);
    }

    // Tabs and letter breaks are given to groupLines only, so they shape the text and not the
    // groups kept in LEnr.
    listLines_ = listHead() + groupLines(LEnr, tabs_->isChecked(), letterBreaks_->isChecked());
    showListText(*list_, {listLines_, isHeadingLine});
}

void TDlg118::saveListAsText(bool rich)
{
    saveListText(this, {listLines_, isHeadingLine}, host().document().FileName, rich,
                 opensList_->isChecked());
}

void TDlg118::saveListAsWorkbook()
{
    QStringList lines;
    LEnr.ExportCSV(lines);
    Workbook workbook;
    ExporterListeCSVDansFeuille(workbook, lines, listAsText_->isChecked());
    const auto path = saveWorkbookAsFile(
        this, workbook, fileNameOf(SansExtension(host().document().FileName)), InitialDirExportXLS);
    // No path means that no file was saved, so there is nothing to open.
    if (path && opensList_->isChecked())
        OuvrirFichier(*path);
}

// Writes a title row, then one row per pin with the symbol's name repeated: a symbol with three
// pins takes three rows, one without pins none.
void TDlg118::exportPins()
{
    const FolioDocument& document = host().document();
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet(tr("Export : 1 ligne = 1 borne"));
    appendTexts(sheet, {tr("Symbole"), tr("Borne( Numéro )"), tr("Borne( Nom )")}, true);
    for (const TSymbole* symbol : grid_->objects()) {
        // A copy: the document's pin order is not the list's business.
        TListBro pins = symbol->LBr;
        // Stable, so pins with equal numbers stay in the order in which the symbol holds them.
        std::ranges::stable_sort(pins, [](const TBroche& a, const TBroche& b) {
            return ComparerRepere(a.Num, b.Num) < 0;
        });
        // The raw name is also used when no linkedText_ was given, since calling an empty
        // std::function throws.
        const QString name =
            keepLinks_->isChecked() || !linkedText_ ? symbol->Nom() : linkedText_(symbol->Nom());
        for (const TBroche& pin : pins)
            appendTexts(sheet, {name, pin.Num, pin.Nom}, true);
    }
    saveWorkbookBeside(this, workbook, document.FileName);
}

} // namespace quimbel
