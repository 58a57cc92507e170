/*
 * Copies rows of a cable table into a product or into plain texts, under column names that the
 * caller supplies. A value passes two tests: isUsable decides whether its column may be read, then
 * cellText finds the cell. Failing either gives the columnError() text in place of the value, so
 * callers receive a readable marker and not an exception.
 */
#include "core/model/product/cable_product.h"

#include "core/formats/database/database.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

bool isUsable(const DataTable& table, const QString& column, const QStringList* baseColumns)
{
    // When given, the base's list decides alone, without regard to letter case, even if this table
    // lacks the column; cellText then catches that case.
    if (baseColumns)
        return baseColumns->contains(column, Qt::CaseInsensitive);
    return table.columnIndex(column).has_value();
}

/// The table may still lack a column that the base's list names.
QString cellText(const DataTable& table, std::size_t row, const QString& column)
{
    const std::optional<int> index = table.columnIndex(column);
    // A row past the end gives the same text as an unknown column, so an empty table fills the
    // product with error texts.
    if (!index || row >= table.rows.size())
        return TProduitDefCable::columnError();
    return table.rows[row].value(*index).toString();
}

QString usableText(const DataTable& table, std::size_t row, const QString& column,
                   const QStringList* baseColumns)
{
    return isUsable(table, column, baseColumns) ? cellText(table, row, column)
                                                : TProduitDefCable::columnError();
}

} // namespace

QString TProduitDefCable::columnError()
{
    return tr("Erreur(Nom de colonne)");
}

void TProduitDefCable::LireDataSet(const DataTable& table, std::size_t row,
                                   const CableColumnNames& names, const QStringList* baseColumns)
{
    // The code's column has a fixed name and skips the usability test, so it is read even if the
    // base's list omits it.
    Code = cellText(table, row, "CODE");
    Produit = usableText(table, row, names.Produit, baseColumns);
    Description = usableText(table, row, names.Description, baseColumns);
    Fabricant = usableText(table, row, names.Fabricant, baseColumns);
    Notation = usableText(table, row, names.Notation, baseColumns);
    LienWeb = usableText(table, row, names.LienWeb, baseColumns);
}

QString TProduitDefCable::LireDataSet(const DataTable& table, std::size_t row,
                                      const QString& column, const QStringList* baseColumns)
{
    // Unlike the overload that fills the members, this one does not fall back on the table's own
    // columns.
    if (!baseColumns)
        return columnError();
    return usableText(table, row, column, baseColumns);
}

QStringList TProduitDefCable::LireDataSet(const DataTable& table, std::size_t row)
{
    QStringList values;
    if (row >= table.rows.size())
        return values;
    for (const QVariant& value : table.rows[row])
        values << value.toString();
    return values;
}

QString TProduitDefCable::InfoBref(CableSummary form) const
{
    if (form == CableSummary::codeDescriptionMaker)
        return Code + " / " + Description + " / " + Fabricant;
    // Without a maker the slash goes too, whereas the form above keeps its separators around empty
    // values.
    return Fabricant.isEmpty() ? Description : Description + u'/' + Fabricant;
}

std::optional<int> TProduitDefCable::Occurence(const QString& text, bool ignoreCase,
                                               const QStringList& values)
{
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int index = 0; index < values.size(); ++index) {
        // An empty text is contained in any value, so it gives index 0 unless the list itself is
        // empty.
        if (values[index].contains(text, sensitivity))
            return index;
    }
    return std::nullopt;
}

} // namespace quimbel
