/*
 * Reads a whole table into memory and presents it to a view in batches. table_ keeps the rows as
 * read, order_ maps each row of the view to one of them, and shown_ counts the rows announced so
 * far. Sorting rearranges order_ alone, and fetchMore raises shown_, so rows are reached through
 * rowAt and not directly by their view number.
 */
#include "product_database/grid/table_model.h"

#include <algorithm>

namespace quimbel::dusquel {

namespace {

constexpr int batchSize = 200;

/// Numbers as numbers, texts as the base's own collation would not agree on accents.
bool lessThan(const QVariant& left, const QVariant& right)
{
    // A text that reads as a number counts as one, so "9" comes before "10".
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const double a = left.toDouble(&leftIsNumber);
    const double b = right.toDouble(&rightIsNumber);
    if (leftIsNumber && rightIsNumber)
        return a < b;
    return left.toString().localeAwareCompare(right.toString()) < 0;
}

} // namespace

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TableModel::load(const Database* base, const QString& table)
{
    beginResetModel();
    table_ = base ? base->read(table) : DataTable{};
    order_.resize(table_.rows.size());
    // Starts with the rows in the order read; an earlier sort is not applied again.
    std::ranges::generate(order_, [next = std::size_t(0)]() mutable { return next++; });
    shown_ = std::min(totalRows(), batchSize);
    endResetModel();
}

void TableModel::clear()
{
    load(nullptr, {});
}

std::optional<int> TableModel::findRow(int column, const QString& prefix) const
{
    // Searches all rows in their sorted order, fetched or not. With 500 rows and 200 shown, it can
    // return 350, which the view does not have until more batches are fetched.
    for (int row = 0; row < totalRows(); ++row) {
        if (rowAt(row).value(column).toString().startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return std::nullopt;
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : shown_;
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(table_.columns.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= shown_)
        return {};
    const QVariant& value = rowAt(index.row()).value(index.column());
    if (role == Qt::DisplayRole)
        return value;
    if (role == Qt::TextAlignmentRole && value.typeId() == QMetaType::Double)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return table_.columns.value(section);
    return section + 1;
}

bool TableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && shown_ < totalRows();
}

void TableModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    const int more = std::min(batchSize, totalRows() - shown_);
    if (more <= 0)
        return;
    // The last row is inclusive: with 450 rows, the third batch announces 400 to 449. The call
    // must come before shown_ changes.
    beginInsertRows({}, shown_, shown_ + more - 1);
    shown_ += more;
    endInsertRows();
}

void TableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    // A reset drops the view's selection and stored indexes, which would otherwise point to other
    // products after the sort.
    beginResetModel();
    std::ranges::stable_sort(order_, [&](std::size_t left, std::size_t right) {
        const QVariant& a = table_.rows[left].value(column);
        const QVariant& b = table_.rows[right].value(column);
        // Descending order swaps the operands instead of negating the result, which would call
        // equal values less than each other. Equal rows thus keep their previous order both ways.
        return order == Qt::AscendingOrder ? lessThan(a, b) : lessThan(b, a);
    });
    endResetModel();
}

} // namespace quimbel::dusquel
