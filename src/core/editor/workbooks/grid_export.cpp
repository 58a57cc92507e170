/*
 * Copies grids into workbooks and saves workbooks under a name the user picks. The saving
 * functions all end in saveWorkbookAsFile(), and differ in the folder they propose and in whether
 * the caller learns the one chosen.
 */
#include "core/editor/workbooks/grid_export.h"

#include "core/editor/workbooks/csv_settings_dialog.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/widgets/grid/grid.h"

namespace quimbel {

namespace {

QString workbookFormatsFilter()
{
    return tr("Classeur XLSX|*.xlsx|Classeur XLS|*.xls|Classeur ODS|*.ods|Texte CSV|*.csv");
}

Workbook workbookOf(const TCAOGrid& grid)
{
    Workbook workbook;
    ExporterCAOGridDansFeuille(workbook, grid);
    return workbook;
}

// The name has no extension, since the save dialog's proposal adds ".xlsx".
QString exportName(const QString& fileName)
{
    return fileName.isEmpty() ? tr("Tableau exporté") : NomFichierSansExtension(fileName);
}

} // namespace

QString readableWorkbooksFilter()
{
    return tr("Tous les classeurs|*.xlsx;*.xls;*.ods;*.csv|") + workbookFormatsFilter();
}

bool saveWorkbookAs(QWidget* parent, const Workbook& workbook, const QString& name, QString& folder)
{
    return saveWorkbookAsFile(parent, workbook, name, folder).has_value();
}

// `folder` is both the proposal and the result. An empty one proposes the public documents folder,
// and cancelling either dialog leaves it unchanged.
std::optional<QString> saveWorkbookAsFile(QWidget* parent, const Workbook& workbook,
                                          const QString& name, QString& folder)
{
    const auto path = chooseFileToSave(
        parent, {.title = tr("Sauver ( XLS )"),
                 .filter = workbookFormatsFilter(),
                 .folder = folder.isEmpty() ? DossierDocumentsPublicsSuite() : folder,
                 .fileName = name + ".xlsx"});
    if (!path)
        return std::nullopt;
    CsvSettings csv;
    // The chosen path decides whether the layout is asked for. Cancelling that second question
    // abandons the save before anything is written.
    if (isCsvFile(*path)) {
        const auto asked = askCsvSettings(parent, *path);
        if (!asked)
            return std::nullopt;
        csv = *asked;
    }
    writeWorkbook(workbook, *path, csv);
    folder = folderOf(*path);
    return path;
}

bool saveWorkbookBeside(QWidget* parent, const Workbook& workbook, const QString& fileName)
{
    // The folder chosen by the user ends in this local and is dropped, so the next call proposes
    // the file's own folder again.
    QString folder = folderOf(fileName);
    return saveWorkbookAs(parent, workbook, exportName(fileName), folder);
}

// Adds a sheet to the workbook rather than replacing one. The column titles form its first row, so
// a grid without rows still gives a sheet with titles.
void ExporterCAOGridDansFeuille(Workbook& workbook, const TCAOGrid& grid, bool forceText)
{
    Worksheet& sheet = workbook.addSheet();
    // Builds a row from a function that gives the text of a column, which lets titles and data
    // share the cell conversion and `forceText`.
    const auto appendRow = [&](auto textOf) {
        SheetRow cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            AjouterCelluleTableur(cells, textOf(column), forceText);
        sheet.appendRow(std::move(cells));
    };
    appendRow([&](int column) { return grid.GetColonne(column).title; });
    for (int row = 0; row < grid.rowCount(); ++row) {
        appendRow([&](int column) {
            // A boolean column is read from its check state and written as a word; the others give
            // their text.
            return grid.GetColonne(column).NatureCol == TNatureCol::ncBool
                       ? TexteBooleen(grid.isChecked(row, column), BooleanWords::ON)
                       : grid.text(row, column);
        });
    }
}

void ExporterCAOGridTableurDossier(const TCAOGrid& grid, const QString& fileName, QString& folder)
{
    // The caller's `folder` is passed through, so it can propose the last chosen folder at the
    // next export.
    saveWorkbookAs(grid.window(), workbookOf(grid), exportName(fileName), folder);
}

void ExporterCAOGridTableur(const TCAOGrid& grid, const QString& fileName)
{
    saveWorkbookBeside(grid.window(), workbookOf(grid), fileName);
}

} // namespace quimbel
