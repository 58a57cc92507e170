#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quimbel {

struct DataTable;
struct TProduit;

struct ProductCell {
    QString text;
    std::optional<double> number; ///< Sorts and aligns as a number.
};

/// The rows of one class, as the product selection shows them: the product base's fixed columns,
/// or whatever columns a table of the cable base has.
struct ProductTable {
    struct Column {
        QString name; ///< Of the field, as the dialog-state file keeps it.
        QString caption;
        QString tip;
    };

    std::vector<Column> columns;
    std::vector<std::vector<ProductCell>> rows;
    int codeColumn = 0;

    /// Letter case is ignored.
    std::optional<int> column(const QString& name) const;
    QString code(int row) const { return rows.at(row).at(codeColumn).text; }
    /// The first column whose text holds `text`.
    std::optional<int> occurrence(int row, const QString& text, bool ignoreCase) const;
};

ProductTable productTable(const std::vector<TProduit>& products);
/// Its key column is "CODE".
ProductTable productTable(const DataTable& table);

} // namespace quimbel
