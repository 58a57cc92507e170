#pragma once

#include "core/foundation/text/translate.h"

#include <functional>
#include <memory>
#include <vector>

namespace quimbel {

/// A line of the object list, and the lines below it.
class ListingNode {
public:
    using Filler = std::function<void(ListingNode&)>;

    /// Returns the new child, which never changes address.
    ListingNode& add(QString text, const char* iconName = nullptr);
    void addAll(const QStringList& texts);
    /// Puts off making the children until they are asked for: most are never looked at.
    void fillLater(Filler filler) { filler_ = std::move(filler); }

    const QString& text() const { return text_; }
    const char* iconName() const { return iconName_; }
    ListingNode* parent() const { return parent_; }
    int row() const { return row_; }

    bool hasChildren() const { return filler_ || !children_.empty(); }
    int childCount();
    ListingNode& child(int row) { return *children_.at(row); }

    /// All that is below, one line each, indented with tabs.
    QStringList outline();

private:
    void appendOutline(QStringList& lines, int depth);

    QString text_;
    const char* iconName_ = nullptr;
    ListingNode* parent_ = nullptr;
    int row_ = 0;
    Filler filler_;
    std::vector<std::unique_ptr<ListingNode>> children_;
};

} // namespace quimbel
