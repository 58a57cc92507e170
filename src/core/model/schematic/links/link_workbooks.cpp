/*
 * Finds the value of the cell that a link by position names. A lookup settles which file applies,
 * gets that workbook from the cache or reads it, then checks the sheet and the position, and stops
 * at the first fault. Books and faults are both remembered by path for the life of the object, so
 * a file that changes on disk meanwhile is not read again.
 */
#include "core/model/schematic/links/link_workbooks.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/translate.h"
#include "core/model/schematic/schematic.h"

#include <QFileInfo>

namespace quimbel {
namespace {

// Judges by the extension alone; the content is first tested when the file is read.
bool isReadableWorkbook(const QString& path)
{
    return std::ranges::any_of(std::array{".xls", ".xlsx", ".ods", ".csv"},
                               [&](const char* extension) {
                                   return ExtensionEgale(path, QString::fromLatin1(extension));
                               });
}

} // namespace

LinkWorkbooks::LinkWorkbooks(const TSchema& schema, QString documentWorkbook)
    : schema_(schema), documentWorkbook_(std::move(documentWorkbook))
{
}

// The link's own file comes first, then the symbol's, then the document's workbook, which is
// returned as given. A bare file name from the first two is taken from the schematic's folder,
// joined without adding a separator.
QString LinkWorkbooks::fileOf(const TLienXLS& link, const TSymbole* symbol) const
{
    QString file = link.has(data_Fichier) ? link.Valeur.Fichier : QString();
    if (file.isEmpty() && symbol)
        file = symbol->LienExterne.Fichier1;
    if (file.isEmpty())
        return documentWorkbook_;
    return folderOf(file).isEmpty() ? folderOf(schema_.FileName) + file : file;
}

// The returned pointer stays valid while other books are added, because a std::map does not move
// its elements.
const Workbook* LinkWorkbooks::workbook(const QString& path, QString& fault)
{
    if (const auto known = read_.find(path); known != read_.end())
        return &known->second;
    if (const auto failed = faults_.find(path); failed != faults_.end()) {
        fault = failed->second;
        return nullptr;
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        fault = tr("Erreur lien XLS: Fichier absent");
    else if (!isReadableWorkbook(path))
        fault = tr("Erreur lien XLS: Extension de fichier non valide");
    else {
        try {
            // If reading throws, nothing has been inserted yet, and the message is kept as the
            // fault.
            return &read_.emplace(path, readWorkbook(path)).first->second;
        } catch (const Error& error) {
            fault = tr("Erreur lien XLS: ") + error.message();
        }
    }
    faults_.emplace(path, fault);
    return nullptr;
}

LinkedCell LinkWorkbooks::cell(const TLienXLS& link, const TSymbole* symbol)
{
    LinkedCell found{.file = fileOf(link, symbol)};
    const Workbook* book = workbook(found.file, found.fault);
    if (!book)
        return found;

    // A link without a sheet takes the first one, and a book without sheets gives null.
    const Worksheet* sheet = link.has(data_Feuille) ? book->findSheet(link.Valeur.Feuille)
                             : book->sheets.empty() ? nullptr
                                                    : &book->sheets.front();
    if (!sheet) {
        found.fault = tr("Erreur lien XLS: Feuille absente");
        return found;
    }
    // Columns count from 0 but rows from 1 in a link: column 2 with row 5 is read at (2, 4).
    const int column = link.Valeur.Colonne;
    const int row = link.Valeur.Ligne - 1;
    // The bounds are tested apart from the cell, so that a blank cell gives an empty value and not
    // a fault. With 10 rows, row 10 becomes 9 and passes, while row 11 becomes 10 and is refused.
    const bool inside = link.has(data_Colonne) && link.has(data_Ligne) && column >= 0 && row >= 0 &&
                        column < sheet->columnCount && row < sheet->rowCount;
    if (!inside) {
        found.fault = tr("Erreur lien XLS: Case absente");
        return found;
    }
    // Within the sheet, a cell that holds nothing is not stored.
    if (const SheetCell* cell = sheet->cell(column, row))
        found.value = schema_.LiaisonXLS.IsTextFormated ? cell->displayedText() : cell->rawText();
    return found;
}

} // namespace quimbel
