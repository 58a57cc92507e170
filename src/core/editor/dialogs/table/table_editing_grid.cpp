#include "core/editor/dialogs/table/table_editing_grid.h"

#include "core/foundation/text/number_text.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/model/table/table.h"

#include <QHeaderView>

namespace quimbel {

TableEditingGrid::TableEditingGrid(const TTableau& table, QWidget* parent) : TCAOGrid({}, parent)
{
    verticalHeader()->show();
    RemplirGrilleDepuisTableau(table);
}

void TableEditingGrid::RemplirGrilleDepuisTableau(const TTableau& table)
{
    std::vector<TColonne> columns;
    for (int column = 1; column <= table.Colonne.Nombre; ++column)
        columns.push_back({.title = NumeroEnLettres(column), .editable = true});
    setColumns(std::move(columns));
    for (int row = 0; row < table.Ligne.Nombre; ++row) {
        QStringList texts;
        for (int column = 0; column < table.Colonne.Nombre; ++column) {
            const TCase* shown = table.CaseALaPos(column, row);
            texts.push_back(shown ? shown->ZText.firstLine() : QString());
        }
        addRow(texts);
    }
}

void TableEditingGrid::RemplirTableauDepuisGrille(TTableau& table) const
{
    for (TCase& target : table.ListCase) {
        const QString typed = text(target.Pos.Y, target.Pos.X);
        if (target.IsVide() || typed != target.ZText.firstLine())
            target.ZText.Line = QStringList{typed};
    }
}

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

} // namespace quimbel
