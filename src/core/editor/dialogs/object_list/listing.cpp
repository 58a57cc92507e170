/*
 * Builds and walks the tree of lines behind the object list, running postponed fillers on demand.
 */
#include "core/editor/dialogs/object_list/listing.h"

#include <QStringList>

#include <utility>

namespace quimbel {

ListingNode& ListingNode::add(QString text, const char* iconName)
{
    ListingNode& added = *children_.emplace_back(std::make_unique<ListingNode>());
    // Line breaks become spaces, so that a node remains one line in outline().
    added.text_ = std::move(text.replace('\r', ' ').replace('\n', ' '));
    added.iconName_ = iconName;
    added.parent_ = this;
    added.row_ = int(children_.size()) - 1;
    return added;
}

void ListingNode::addAll(const QStringList& texts)
{
    for (const QString& text : texts)
        add(text);
}

int ListingNode::childCount()
{
    // The filler is taken out before it runs, so it runs once even if it asks for the child count
    // itself.
    if (filler_)
        std::exchange(filler_, {})(*this);
    return int(children_.size());
}

QStringList ListingNode::outline()
{
    QStringList lines;
    appendOutline(lines, 0);
    return lines;
}

void ListingNode::appendOutline(QStringList& lines, int depth)
{
    // childCount() must come before child(), since it creates postponed children; an outline
    // therefore fills the whole tree.
    for (int row = 0; row < childCount(); ++row) {
        lines << QString(depth, '\t') + child(row).text_;
        child(row).appendOutline(lines, depth + 1);
    }
}

} // namespace quimbel
