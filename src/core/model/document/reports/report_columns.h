#pragma once

#include "core/model/table/string_table.h"

#include <QHash>

#include <array>
#include <optional>
#include <vector>

namespace quimbel {

/// A column that the user ticked, in the generator's own content codes.
struct ReportColumn {
    int content = TTabString::noContent;
    QString title; ///< Empty when the report has no column titles.
    int width = 0; ///< In hundredths of a millimetre.
};

/// Up to four sort criteria: positions in the generator's list of sorts.
struct ReportSort {
    std::array<int, 4> criteria{};
    int count = 1; ///< Of the criteria in use, 1 to 4.
    bool reversed = false;
};

/// The columns page that the generators share: the ticked columns in order, the quantity column,
/// which comes last, and the sorts.
struct ReportColumnsSettings {
    std::vector<ReportColumn> columns;
    /// Its content is the position of the key by which rows are counted.
    std::optional<ReportColumn> quantity;
    ReportSort sort;

    bool empty() const { return columns.empty() && !quantity; }
    /// The texts that the report would show: the titles.
    QStringList titles() const;
};

/// Empties the report and gives it the columns, the quantity column last. Unused columns hold
/// `TTabString::noContent`.
void setReportColumns(TTabString& report, const ReportColumnsSettings& settings);

/// The items of each key, in one pass over them, in the order of each key's first item. Keys
/// ignore letter case.
template <typename Item, typename KeyOf>
std::vector<std::vector<Item>> groupByKey(const std::vector<Item>& items, KeyOf keyOf)
{
    std::vector<std::vector<Item>> groups;
    QHash<QString, std::size_t> groupOfKey;
    for (const Item& item : items) {
        const QString key = keyOf(item).toCaseFolded();
        auto found = groupOfKey.constFind(key);
        if (found == groupOfKey.cend()) {
            found = groupOfKey.insert(key, groups.size());
            groups.emplace_back();
        }
        groups[*found].push_back(item);
    }
    return groups;
}

} // namespace quimbel
