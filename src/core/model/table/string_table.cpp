/*
 * Joins the texts of a report row, tests rows and column titles for emptiness, and resets or
 * measures the columns.
 */
#include "core/model/table/string_table.h"

#include <QStringList>

#include <algorithm>

namespace quimbel {

QString TLigne::Texte(QStringView separator) const
{
    return QStringList(Cell.begin(), Cell.end()).join(separator);
}

bool TLigne::IsVide() const
{
    // A cell of blanks still counts as content, since only texts of zero length are empty.
    return std::ranges::all_of(Cell, &QString::isEmpty);
}

TTabString::TTabString()
{
    std::ranges::fill(Contenu, noContent);
}

void TTabString::Clear()
{
    Ligne.clear();
    TitreCol = {};
    NbColonne = 0;
}

void TTabString::LargeurColonneDefaut(int width)
{
    std::ranges::fill(Largeur, width);
}

int TTabString::LargeurTotale() const
{
    // With widths 10, 20 and 30 but two columns in use, the total is 30.
    int total = 0;
    for (int column = 1; column <= NbColonne; ++column)
        total = checkedAdd(total, Largeur[column]);
    return total;
}

std::optional<int> TTabString::HasTitreColonneVide() const
{
    for (int column = 1; column <= NbColonne; ++column) {
        if (TitreCol[column].isEmpty())
            return column;
    }
    return std::nullopt;
}

} // namespace quimbel
