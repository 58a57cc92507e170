/*
 * Shows the first line of each table cell in a grid and carries the edits back on request. Filling
 * the grid rebuilds its columns and resets their alignments, which are kept in a vector beside the
 * cells. The table changes only when RemplirTableauDepuisGrille or AppliquerAlignementColonnes is
 * called, one for the texts and the other for the alignments.
 */
#include "core/editor/dialogs/table/table_editing_grid.h"

#include "core/foundation/style/color.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/integer_list.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/model/table/table.h"

#include <QHeaderView>

namespace quimbel {

// Vertical flags are ignored, and whatever is neither centred nor right, such as justified, counts
// as left.
int AlignHDepuisGrille(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return alignCentre;
    if (alignment & Qt::AlignRight)
        return alignRight;
    return alignLeft;
}

TableEditingGrid::TableEditingGrid(const TTableau& table, QWidget* parent) : TCAOGrid({}, parent)
{
    constexpr TColor selection = TColor::rgb(0xFF, 0xDB, 0xA4);
    verticalHeader()->show();
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, selection.toQColor());
    colours.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colours);
    RemplirGrilleDepuisTableau(table);
}

void TableEditingGrid::RemplirGrilleDepuisTableau(const TTableau& table)
{
    std::vector<TColonne> columns;
    for (int column = 1; column <= table.Colonne.Nombre; ++column)
        columns.push_back({.title = NumeroEnLettres(column), .editable = true});
    setColumns(std::move(columns));
    // The alignments start at left for every column, whatever the cells of the table have.
    alignments_.assign(std::size_t(table.Colonne.Nombre), Qt::AlignLeft);
    for (int row = 0; row < table.Ligne.Nombre; ++row) {
        QStringList texts;
        for (int column = 0; column < table.Colonne.Nombre; ++column) {
            const TCase* shown = table.CaseALaPos(column, row);
            // A position without a cell still gets an empty text, so the texts after it stay in
            // their columns.
            texts.push_back(shown ? shown->ZText.firstLine() : QString());
        }
        addRow(texts);
    }
}

void TableEditingGrid::RemplirTableauDepuisGrille(TTableau& table) const
{
    for (TCase& target : table.ListCase) {
        const QString typed = text(target.Pos.Y, target.Pos.X);
        // The text replaces all the lines of a cell, so it is written only if it differs or the
        // cell is empty. With the lines "a" and "b", leaving "a" keeps both, while typing "c"
        // leaves only "c".
        if (target.IsVide() || typed != target.ZText.firstLine())
            target.ZText.Line = QStringList{typed};
    }
}

// Only the cell texts are exported, without the column letters or row numbers.
void TableEditingGrid::ExporterGrilleTableauDansFeuille(Workbook& workbook, bool forceText) const
{
    Worksheet& sheet = workbook.addSheet();
    for (int row = 0; row < rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < columnCount(); ++column)
            texts.push_back(text(row, column));
        appendTexts(sheet, texts, forceText);
    }
}

void TableEditingGrid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= int(alignments_.size()))
        return;
    alignments_[std::size_t(column)] = alignment;
    for (int row = 0; row < rowCount(); ++row) {
        // A grid position may have no item. Setting the alignment replaces all its flags, so
        // vertical centring is added each time.
        if (QTableWidgetItem* shown = cell(row, column))
            shown->setTextAlignment(alignment | Qt::AlignVCenter);
    }
}

Qt::Alignment TableEditingGrid::columnAlignment(int column) const
{
    if (column < 0 || column >= int(alignments_.size()))
        return Qt::AlignLeft;
    return alignments_[std::size_t(column)];
}

void TableEditingGrid::AppliquerAlignementColonnes(TTableau& table,
                                                   const TListInteger& columns) const
{
    for (const int column : columns) {
        for (TCase& target : table.ListCase) {
            if (target.Pos.X != column)
                continue;
            target.ZText.AlignH = AlignHDepuisGrille(columnAlignment(column));
            // The text is positioned again because its place depends on the alignment just set.
            target.PositionnerTexte();
        }
    }
}

} // namespace quimbel
