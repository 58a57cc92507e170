/*
 * Presents a tree of ListingNode to Qt's views, with each index carrying a pointer to its node.
 */
#include "core/editor/dialogs/object_list/listing_model.h"

#include <QIcon>

namespace quimbel {

void ListingModel::rebuild(const ListingNode::Filler& fill)
{
    // The new tree is complete before the reset starts. After the swap the local pointer holds the
    // old tree, which is freed only once the reset has ended.
    auto root = std::make_unique<ListingNode>();
    fill(*root);
    beginResetModel();
    root_.swap(root);
    endResetModel();
}

ListingNode& ListingModel::nodeAt(const QModelIndex& index) const
{
    // An invalid index stands for the root, as Qt expects.
    return index.isValid() ? *static_cast<ListingNode*>(index.internalPointer()) : *root_;
}

QModelIndex ListingModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, &nodeAt(parent).child(row));
}

QModelIndex ListingModel::parent(const QModelIndex& child) const
{
    const ListingNode* above = nodeAt(child).parent();
    // The root has no index of its own, so its direct children report an invalid parent.
    return above && above->parent() ? createIndex(above->row(), 0, above) : QModelIndex();
}

bool ListingModel::hasChildren(const QModelIndex& parent) const
{
    // Answers without running the filler, whereas rowCount() runs it.
    return nodeAt(parent).hasChildren();
}

int ListingModel::rowCount(const QModelIndex& parent) const
{
    return nodeAt(parent).childCount();
}

QVariant ListingModel::data(const QModelIndex& index, int role) const
{
    const ListingNode& node = nodeAt(index);
    if (role == Qt::DisplayRole)
        return node.text();
    if (role == Qt::DecorationRole && node.iconName())
        return QIcon::fromTheme(node.iconName());
    return {};
}

} // namespace quimbel
