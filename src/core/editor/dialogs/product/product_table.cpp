/*
 * Turns product data into one plain grid of texts and optional numbers that can be searched by
 * column name or by text. One productTable() overload takes the fixed fields of TProduit records,
 * the other whatever columns and rows a DataTable holds. Both fill the columns before the rows, so
 * a cell's index in its row is also the index of its column.
 */
#include "core/editor/dialogs/product/product_table.h"

#include "core/formats/database/database.h"
#include "core/model/product/product.h"

namespace quimbel {

std::optional<int> ProductTable::column(const QString& name) const
{
    for (int index = 0; index < int(columns.size()); ++index) {
        // When two names differ only in letter case, the leftmost column wins.
        if (columns[index].name.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

std::optional<int> ProductTable::occurrence(int row, const QString& text, bool ignoreCase) const
{
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const std::vector<ProductCell>& cells = rows.at(row);
    for (int index = 0; index < int(cells.size()); ++index) {
        // An empty text is contained in every cell, so it finds column 0 of any row that has
        // cells.
        if (cells[index].text.contains(text, sensitivity))
            return index;
    }
    return std::nullopt;
}

ProductTable productTable(const std::vector<TProduit>& products)
{
    ProductTable table;
    for (int index = 0; index < productColumnCount; ++index)
        table.columns.push_back({productColumnNames[index].toString(), productColumn(index).Col_Lab,
                                 productColumn(index).Description});
    for (const TProduit& product : products) {
        std::vector<ProductCell>& cells = table.rows.emplace_back();
        for (int index = 0; index < productColumnCount; ++index)
            cells.push_back({product.Champ(index), product.number(index)});
    }
    return table;
}

ProductTable productTable(const DataTable& data)
{
    ProductTable table;
    for (const QString& name : data.columns)
        table.columns.push_back({name, name, {}});
    // Without a CODE column the first column serves as the key.
    table.codeColumn = data.columnIndex(u"CODE").value_or(0);
    for (const QVariantList& row : data.rows) {
        std::vector<ProductCell>& cells = table.rows.emplace_back();
        for (const QVariant& value : row) {
            // The variant's type decides, not its text: a string "12" gets no number.
            const bool isNumber = value.typeId() == QMetaType::Double ||
                                  value.typeId() == QMetaType::Int ||
                                  value.typeId() == QMetaType::LongLong;
            cells.push_back(
                {value.toString(), isNumber ? std::optional(value.toDouble()) : std::nullopt});
        }
        // Short rows gain empty cells and long ones are cut, so a column index is valid in every
        // row.
        cells.resize(table.columns.size());
    }
    return table;
}

} // namespace quimbel
