/*
 * Wraps the spreadsheet round trip in its file dialogs. Export writes one sheet to the chosen
 * path, then stores the folder and path in the dialog's own state; import starts from that stored
 * path and hands the first sheet to importEdited(). Cancelling either file question leaves the
 * state and the grid alone.
 */
#include "core/editor/bulk_edit/round_trip_files.h"

#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

namespace quimbel {

void exportRoundTripFile(const RoundTripFiles& files, Worksheet sheet)
{
    const auto path = chooseFileToSave(
        files.dialog, {.title = tr("1 - Exporter le fichier XLS"),
                       .filter = tr("Classeur Excel|*.xlsx|Classeur OpenDocument|*.ods|"
                                    "Classeur Excel 97-2003|*.xls"),
                       .folder = *files.folder,
                       .fileName = fileNameOf(SansExtension(files.document)) + ".xlsx",
                       .defaultSuffix = "xlsx"});
    if (!path)
        return;
    Workbook workbook;
    workbook.sheets.push_back(std::move(sheet));
    writeWorkbook(std::move(workbook), *path);
    *files.folder = folderOf(*path);
    files.file->setText(*path);
    if (files.opens->isChecked())
        OuvrirFichier(*path);
}

bool importRoundTripFile(const RoundTripFiles& files, TCAOGrid& grid, const RoundTripLayout& layout,
                         RoundTripWording wording)
{
    const QString known = files.file->text();
    // The exported workbook may have been moved or deleted since, or none was exported yet; the
    // name is then left empty rather than proposing a file that is not there.
    const auto path =
        chooseFileToOpen(files.dialog, {.filter = readableWorkbooksFilter(),
                                        .fileName = QFileInfo::exists(known) ? known : QString()});
    if (!path)
        return false;
    const auto workbook = readChosenWorkbook(files.dialog, *path);
    if (!workbook || workbook->sheets.empty())
        return false;
    // The wording came by value, so filling in the two files leaves the caller's own copy
    // unchanged.
    wording.document = files.document;
    wording.file = *path;
    return importEdited(grid, workbook->sheets.front(), layout, wording);
}

} // namespace quimbel
