/*
 * Declares a single-column, read-only tree model that owns its ListingNode tree and replaces it as
 * a whole in rebuild().
 */
#pragma once

#include "core/editor/dialogs/object_list/listing.h"

#include <QAbstractItemModel>

namespace quimbel {

/// Shows a listing in a tree view.
class ListingModel : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    // The reference holds until the next rebuild(), which destroys the old tree.
    ListingNode& root() const { return *root_; }
    /// Starts from an empty root.
    void rebuild(const ListingNode::Filler& fill);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    bool hasChildren(const QModelIndex& parent) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Gives the root for an invalid index.
    ListingNode& nodeAt(const QModelIndex& index) const;

    // Starts as an empty node, so the model can be queried before the first rebuild().
    std::unique_ptr<ListingNode> root_ = std::make_unique<ListingNode>();
};

} // namespace quimbel
