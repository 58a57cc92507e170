/*
 * Exports a table to the clipboard, CSV or a workbook, reads clipboard text back into its cells,
 * and appends one table to another. The exports first turn the table into lines through
 * exportedLines, which settles how cells of several text lines are spread. Each line carries its
 * texts and also the cells they came from, so a formatted sheet can pick up font and alignment.
 * Those cells are borrowed, so the table must stay unchanged while the lines are in use.
 */
#include "core/model/table/exchange/table_export.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/line_format/version_section.h"
#include "core/model/table/table.h"

namespace quimbel {
namespace {

struct ExportedLine {
    QStringList texts;
    std::vector<const TCase*> cells; ///< Null where the table has none.
};

std::vector<ExportedLine> exportedLines(const TTableau& table, bool chainLines)
{
    std::vector<ExportedLine> lines;
    for (int row = 0; row < table.Ligne.Nombre; ++row) {
        std::vector<const TCase*> cells;
        qsizetype height = 0;
        for (int column = 0; column < table.Colonne.Nombre; ++column) {
            // The null for a missing cell is stored as well, so that positions in the list remain
            // column numbers.
            if (const TCase* cell = cells.emplace_back(table.CaseALaPos(column, row)))
                height = std::max(height, cell->ZText.Line.size());
        }
        // Cells "A", "B" and "C" side by side, the first two in one cell, give "A B" and "C" when
        // chained, else "A", "C" and then "B" with an empty text. Unchained, a row whose cells
        // hold no line gives nothing; chained, it still gives one line.
        for (qsizetype index = 0; index < (chainLines ? 1 : height); ++index) {
            QStringList texts;
            for (const TCase* cell : cells) {
                const QStringList own = cell ? cell->ZText.Line : QStringList();
                texts.push_back(chainLines ? own.join(' ') : own.value(index));
            }
            lines.push_back({texts, cells});
        }
    }
    return lines;
}

SheetRow formattedRow(const ExportedLine& line)
{
    SheetRow row;
    for (const TCase* cell : line.cells) {
        if (cell) {
            // The size of the row so far is the column number. This holds because both branches
            // add exactly one cell.
            AjouterCelluleTableurFormat(row, line.texts[qsizetype(row.size())], cell->ZText.AlignH,
                                        cell->ZText.Police, cell->AlignV);
        } else {
            row.emplace_back();
        }
    }
    return row;
}

} // namespace

QString TextePourPressePapier(const TTableau& table, bool withTitle)
{
    QString text = withTitle ? table.Titre.Text.Text[0] + '\r' : QString();
    for (const ExportedLine& line : exportedLines(table, true))
        text += line.texts.join('\t') + "\t\r";
    // A tab follows the last text as well, so each line ends with an empty field.
    return text;
}

void ImporterDepuisPressePapier(TTableau& table, QString text)
{
    // CR LF must be replaced first, or each pair would turn into two line ends and every second
    // row would be empty.
    const QStringList lines = text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    // The loop goes over the cells, so values beyond the table are ignored and no cell is created.
    // A value is added below the lines a cell already has.
    for (TCase& cell : table.ListCase) {
        if (cell.Pos.Y < 0 || cell.Pos.Y >= lines.size())
            continue;
        const QStringList values = lines[cell.Pos.Y].split('\t');
        if (cell.Pos.X >= 0 && cell.Pos.X < values.size())
            cell.ZText.Line.push_back(values[cell.Pos.X]);
    }
}

void ExporterCSV(const TTableau& table, const QString& path, bool withTitle, bool chainLines)
{
    QStringList lines;
    if (withTitle)
        lines.push_back(table.Titre.Text.Text[0]);
    for (const ExportedLine& line : exportedLines(table, chainLines))
        lines.push_back(line.texts.join(';') + ';');
    EnregistrerListeFichier(lines, path);
}

void ExporterOExport(const TTableau& table, Workbook& workbook, const TOptionOExport& options,
                     bool keepFormat, bool chainLines, const QString& sheetName)
{
    Worksheet& sheet = workbook.addSheet(sheetName);
    const TTexte& title = table.Titre.Text;
    // With keepFormat the title and the rows take the font and alignment of the table, and numeric
    // texts become numbers; ForcerFormatTexte acts only on the unformatted path.
    if (options.AvecTitre && keepFormat) {
        SheetRow row;
        AjouterCelluleTableurFormat(row, title.Text[0], title.AlignH, title.Police,
                                    table.Titre.AlignV);
        sheet.appendRow(std::move(row));
    } else if (options.AvecTitre) {
        appendTexts(sheet, {title.Text[0]}, options.ForcerFormatTexte);
    }
    for (const ExportedLine& line : exportedLines(table, chainLines)) {
        if (keepFormat)
            sheet.appendRow(formattedRow(line));
        else
            appendTexts(sheet, line.texts, options.ForcerFormatTexte);
    }
}

void ExporterAuFormat(const TTableau& table, const QString& path, const TOptionOExport& options,
                      bool keepFormat, bool chainLines)
{
    Workbook workbook;
    ExporterOExport(table, workbook, options, keepFormat, chainLines, table.Titre.Text.Text[0]);
    // The workbook is handed over by move, as nothing here needs it after writing.
    writeWorkbook(std::move(workbook), path);
}

void AjouterDansTableau(const TTableau& table, TTableau& target, bool dropFirstRow)
{
    const int firstRow = dropFirstRow ? 1 : 0;
    // Each cell is taken by copy, since its row changes and the source must not. The two tables
    // must be different, because one list grows while the other is read.
    for (TCase cell : table.ListCase) {
        if (cell.Pos.Y < firstRow)
            continue;
        cell.Pos.Y += target.Ligne.Nombre - 1 - firstRow;
        target.ListCase.push_back(std::move(cell));
    }
    // The row count changes only after the loop, which uses the old count to place each cell.
    target.Ligne.Nombre += table.Ligne.Nombre;
    target.Colonne.Nombre = table.Colonne.Nombre;
}

} // namespace quimbel
