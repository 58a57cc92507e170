#pragma once

#include "core/widgets/grid/grid.h"

#include <functional>
#include <vector>

namespace quimbel {

/// One column of a bulk-edit grid over objects of one kind, such as symbols or cable
/// definitions. The grid holds texts: `read` gives the text of an object's cell, and `write`,
/// when the column is editable, puts an edited text back into a copy of the object. A check-box
/// column (`look.NatureCol == ncBool`) reads and writes "1" or "0".
///
///     BulkColumnSet<TSymbole> columns;
///     columns.push_back({.look = {tr("Nom"), 90, TNatureCol::ncString_left, true},
///                        .read = [](const TSymbole& s) { return s.Champ[1].Text; },
///                        .write = [](TSymbole& s, const QString& text) { s.Champ[1].Text = text;
///                        }, .sortable = true});
///
/// A column whose value goes with others, such as a product's class and code, writes with
/// `writeRow`, which sees the whole row.
///
/// A click on the title of a sortable column orders the rows by that column's texts, in the
/// natural order, or by `order` over the objects as their rows would make them; a click on the
/// title of a check-box column ticks the column (left button) or clears it (right button). Neither
/// touches the objects: only `writeInto` does.
template <typename Object>
struct BulkColumn {
    TColonne look;
    std::function<QString(const Object&)> read;
    std::function<void(Object&, const QString&)> write = {};
    bool sortable = false;
    std::function<void(Object&, const QStringList& row)> writeRow = {};
    /// Below zero, zero or above zero as the first object comes before, with or after the second.
    std::function<int(const Object&, const Object&)> order = {};
};

template <typename Object>
using BulkColumnSet = std::vector<BulkColumn<Object>>;

inline const QString bulkChecked = QStringLiteral("1");
inline const QString bulkUnchecked = QStringLiteral("0");

inline QString bulkCheck(bool on)
{
    return on ? bulkChecked : bulkUnchecked;
}

/// An editable text column over a member of the object.
template <typename Object>
BulkColumn<Object> bulkTextColumn(const QString& title, int width,
                                  std::function<QString&(Object&)> member, bool sortable = false)
{
    return {.look = {title, width, TNatureCol::ncString_left, true},
            .read = [member](const Object& object) { return member(const_cast<Object&>(object)); },
            .write = [member](Object& object, const QString& text) { member(object) = text; },
            .sortable = sortable};
}

/// A check-box column over a member of the object.
template <typename Object>
BulkColumn<Object> bulkCheckColumn(const QString& title, int width,
                                   std::function<bool&(Object&)> member)
{
    return {.look = {title, width, TNatureCol::ncBool, true},
            .read =
                [member](const Object& object) {
                    return bulkCheck(member(const_cast<Object&>(object)));
                },
            .write = [member](Object& object,
                              const QString& text) { member(object) = text == bulkChecked; }};
}

} // namespace quimbel
