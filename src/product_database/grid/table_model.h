#pragma once

#include "core/formats/database/database.h"

#include <QAbstractTableModel>

// The rows of one table of the base, handed to the view a batch at a time as it scrolls, so that
// a class of many products opens at once.

namespace quimbel::dusquel {

class TableModel : public QAbstractTableModel {
public:
    explicit TableModel(QObject* parent = nullptr);

    /// Empties the model on a null base.
    void load(const Database* base, const QString& table);
    void clear();
    const DataTable& table() const { return table_; }
    /// The row of the table that a row of the view shows.
    const QVariantList& rowAt(int row) const { return table_.rows.at(order_.at(row)); }
    /// The first row shown whose column holds a text that begins with `prefix`, case ignored.
    std::optional<int> findRow(int column, const QString& prefix) const;
    int totalRows() const { return int(table_.rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    DataTable table_;
    std::vector<std::size_t> order_;
    int shown_ = 0;
};

} // namespace quimbel::dusquel
