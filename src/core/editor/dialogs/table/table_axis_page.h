#pragma once

#include "core/model/table/table.h"
#include "core/widgets/form/form.h"

#include <optional>

namespace quimbel {

enum class TableAxis { columns, rows };

/// The page of the columns, or of the rows: the count and size of a new table, or what to delete,
/// insert, append or clear in one that exists.
struct TableAxisPage {
    Control<TSaisieNombre> count;
    Control<TSaisieNombre> size;
    /// The chosen operation on an existing table.
    std::function<void(TTableau&)> apply;
    /// What keeps the page from applying, or nothing.
    std::function<QString()> fault;
};

/// "4-8" gives 4 and 8; a single number, three of them or a leading dash give nothing.
std::optional<std::pair<int, int>> rangeOf(const QString& text);

/// Without a current cell, the page defines a new table.
TableAxisPage addTableAxisPage(Form page, const TTableau& table, std::optional<TPoint> current,
                               TableAxis axis);

} // namespace quimbel
