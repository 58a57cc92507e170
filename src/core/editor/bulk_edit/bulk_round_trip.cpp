/*
 * Carries grid values out to a spreadsheet and brings the user's corrections back. The sheet holds
 * the key columns first, then a pair of cells for each edited column: the present value and a
 * blank one to fill in. Rows are matched by position, not looked up by key, so the import compares
 * the key cells row by row before it writes. The checks run from counts to order, and each
 * mismatch can be overridden by the user; readColumn() then copies the filled cells into the grid
 * and journals each change.
 */
#include "core/editor/bulk_edit/bulk_round_trip.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/widgets/grid/grid.h"

#include <QHeaderView>

namespace quimbel {

namespace {

const QString newTitle = QStringLiteral("Nouveau");
const QString orderTitle = tr("Vérification de l'ordre des lignes");

QString titleOf(const TCAOGrid& grid, int column)
{
    return grid.model()->headerData(column, Qt::Horizontal).toString();
}

/// Row 0 is the title row, then the grid's rows.
QString gridCell(const TCAOGrid& grid, int row, int column)
{
    return row == 0 ? titleOf(grid, column) : grid.text(row - 1, column);
}

QString sheetText(const Worksheet& sheet, int column, int row)
{
    const SheetCell* cell = sheet.cell(column, row);
    return cell ? cell->displayedText() : QString();
}

QString rowKey(const QStringList& parts)
{
    return parts.join(' ');
}

QString yesNo(bool on)
{
    return on ? tr("Oui") : tr("Non");
}

bool rowCountAccepted(const TCAOGrid& grid, const Worksheet& sheet)
{
    // The title row counts too: a grid of 10 rows expects a sheet of 11.
    const int gridRows = grid.rowCount() + 1;
    if (sheet.rowCount == gridRows)
        return true;
    return confirm(tr("Le nombre de lignes du fichier importé \r"
                      "est différent du nombre de ligne actuel de la grille.\r"
                      "Ce qui n'est pas logique et peut donc conduire\r"
                      "à des erreurs après importation.\r\r"
                      "Nombre de ligne du fichier importé: %1\r"
                      "Nombre de ligne de la grille: %2\r\r"
                      "Poursuivre  ?")
                       .arg(sheet.rowCount)
                       .arg(gridRows),
                   MessageKind::Warning);
}

bool columnCountAccepted(const Worksheet& sheet, const RoundTripLayout& layout,
                         const RoundTripWording& wording)
{
    const int expected = layout.sheetColumnCount();
    if (sheet.columnCount == expected)
        return true;
    return confirm(tr("Le nombre de colonnes du fichier importé \r"
                      "ne correspond pas à l'option choisie: \r") +
                       wording.option + ": " + yesNo(wording.optionOn) + ".\r\r" +
                       tr("Ce qui n'est pas logique et peut donc conduire\r"
                          "à des erreurs après importation.\r\r"
                          "Nombre de colonnes du fichier importé: %1\r"
                          "Nombre de colonnes attendu: %2\r\r"
                          "Poursuivre  ?")
                           .arg(sheet.columnCount)
                           .arg(expected),
                   MessageKind::Warning);
}

/// False when the rows differ and the user will not go on.
bool orderAccepted(const TCAOGrid& grid, const Worksheet& sheet, const RoundTripLayout& layout)
{
    Journal& out = journal();
    out.SousTitre(orderTitle);
    out.Texte(tr("L'ordre de tri des lignes du fichier importé doit être "), clBlack, fsBold);
    out.Texte(tr("identique à l'ordre de tri de la grille de l'onglet Edition"), clBlack, fsBold);
    bool same = true;
    // Row 0 compares the titles, so a moved key column shows up as well. Sheet rows past the
    // grid's last are not compared; the row count question covers those.
    for (int row = 0; row <= grid.rowCount(); ++row) {
        QStringList inSheet;
        QStringList inGrid;
        // Keys fill the sheet's first columns in layout order, whatever their place in the grid:
        // with keyColumns {4, 1}, sheet column 0 is held against grid column 4 and sheet column 1
        // against grid column 1.
        for (int key = 0; key < int(layout.keyColumns.size()); ++key) {
            inSheet << sheetText(sheet, key, row);
            inGrid << gridCell(grid, row, layout.keyColumns[key]);
        }
        // A row beyond the sheet's end yields empty texts, which would equal a grid row whose keys
        // are all empty; the bound makes it count as different.
        if (row < sheet.rowCount && inSheet == inGrid)
            continue;
        same = false;
        // The two-text arg() fills both places in one pass, so a percent sign and digit inside a
        // key are not taken for a place.
        out.Texte(tr("Ligne %1: Ligne différente ( Ligne du fichier importé: %2, Ligne de la "
                     "grille Edition: %3 )")
                      .arg(row + 1)
                      .arg(rowKey(inSheet), rowKey(inGrid)));
    }
    if (same) {
        out.Texte(tr("L'ordre des lignes est identique"), clGreen, fsBold);
        return true;
    }
    const QStringList verdict = {tr("L'ordre des lignes est différent"),
                                 tr("L'importation est donc fortement déconseillée")};
    out.Texte(verdict, clRed, fsBold);
    JournalAvertissement(true, verdict);
    if (confirm(orderTitle + tr("\r\rL'ordre de tri des lignes du fichier importé doit être \r"
                                "identique à l'ordre de tri de la grille de l'onglet Edition.\r\r"
                                "L'ordre des lignes est différent: \r"
                                "L'importation est donc fortement déconseillée.\r\r"
                                "( Consulter le Journal pour plus de détails. )\r\r"
                                "Poursuivre  ?"),
                MessageKind::Warning))
        return true;
    out.Texte(tr("Abandon par l'utilisateur"), clRed, fsBold);
    JournalBilan();
    out.TerminerFin();
    return false;
}

void readColumn(TCAOGrid& grid, const Worksheet& sheet, int sheetColumn, int gridColumn)
{
    Journal& out = journal();
    out.Texte(tr("Colonne: ") + sheetText(sheet, sheetColumn, 0), clBlack, fsBold);
    int updated = 0;
    // Both bounds are needed because the user may have accepted a sheet of another length; the
    // surplus rows on either side are left out.
    for (int row = 1; row <= grid.rowCount() && row < sheet.rowCount; ++row) {
        const QString edited = sheetText(sheet, sheetColumn, row);
        if (edited.isEmpty())
            continue;
        // Logged before setText(), while the grid still has the old value to show.
        out.Texte(grid.text(row - 1, gridColumn) + " --> " + edited);
        grid.setText(row - 1, gridColumn, edited);
        ++updated;
    }
    out.Texte(updated == 0 ? tr("( Aucune case actualisée )")
                           : tr("( Nombre de case(s) actualisée(s): %1 )").arg(updated),
              clBlack, fsItalic);
    out.LigneVide();
}

} // namespace

Worksheet exportForEditing(const TCAOGrid& grid, const RoundTripLayout& layout, bool forceText)
{
    Workbook book;
    Worksheet& sheet = book.addSheet();
    SheetCell bold;
    bold.text = newTitle;
    CellStyle boldStyle;
    boldStyle.fontStyle = fsBold;
    bold.sharedStyle = std::make_shared<const CellStyle>(boldStyle);
    for (int row = 0; row <= grid.rowCount(); ++row) {
        SheetRow cells;
        for (const int column : layout.keyColumns)
            AjouterCelluleTableur(cells, gridCell(grid, row, column), forceText);
        for (const int column : layout.editedColumns) {
            AjouterCelluleTableur(cells, gridCell(grid, row, column), forceText);
            // Left blank on data rows, so a cell the user never fills is skipped on import and the
            // grid keeps its value.
            cells.push_back(row == 0 ? bold : SheetCell());
        }
        sheet.appendRow(std::move(cells));
    }
    // The sheet belongs to the local workbook, so the caller gets a copy.
    return sheet;
}

bool importEdited(TCAOGrid& grid, const Worksheet& sheet, const RoundTripLayout& layout,
                  const RoundTripWording& wording)
{
    // Both counts are settled before the journal report begins, so a refusal here leaves no trace
    // in it; a refused row count also spares the user the column question.
    if (!rowCountAccepted(grid, sheet) || !columnCountAccepted(sheet, layout, wording))
        return false;
    Journal& out = journal();
    beginJournalReport(wording.document, wording.operation);
    out.SousTitre(wording.heading);
    out.Texte(tr("Option") + ": " + wording.option + ": " + yesNo(wording.optionOn), clBlack,
              fsBold);
    out.LigneVide();
    JournalDebutOperation(orderTitle);
    if (!orderAccepted(grid, sheet, layout))
        return false;

    out.SousTitre(tr("Lecture des nouvelles données du fichier importé"), wording.file);
    const int firstEdited = int(layout.keyColumns.size());
    // Each pair's second cell is the one read. With 2 key columns and 3 edited ones, the new
    // values sit in sheet columns 3, 5 and 7, out of the 8 that sheetColumnCount() gives.
    for (int edited = 0; edited < int(layout.editedColumns.size()); ++edited)
        readColumn(grid, sheet, firstEdited + 2 * edited + 1, layout.editedColumns[edited]);
    return true;
}

} // namespace quimbel
