/*
 * Builds the columns of the bulk cable grid as a list of small functions that read, write and
 * compare cable definitions. The rest of the editor addresses columns by the numbers in
 * cableColumn, so the order of the push_back calls must reproduce them: two fixed columns, the
 * designator with its check box, six fields with theirs, the notation, then six product columns,
 * 23 in all. Sorting goes through compareCables, with a code from cableOrder for each title that
 * sets one here.
 */
#include "schematic_editor/dialogs/bulk_cables/cable_grid_columns.h"

#include "core/editor/bulk_edit/bulk_product_columns.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_list.h"
#include "core/model/document/position_text.h"

#include <algorithm>
#include <iterator>

namespace quimbel::zarvel {

namespace {

constexpr int designatorWidth = 100;
constexpr int positionWidth = 60;
constexpr int checkWidth = 20;
constexpr int textWidth = 90;
constexpr int positionFormat = 1;

using Column = BulkColumn<TDefCable>;

// The code is captured by value, so the comparison stays valid after this call returns.
std::function<int(const TDefCable&, const TDefCable&)> orderOf(int code)
{
    return [code](const TDefCable& a, const TDefCable& b) { return compareCables(a, b, code); };
}

Column checkColumn(std::function<bool&(TDefCable&)> member)
{
    return bulkCheckColumn<TDefCable>(QObject::tr("Vi."), checkWidth, std::move(member));
}

/// A changed notation renames the cores; the same one leaves them alone.
Column notationColumn()
{
    return {.look = {QObject::tr("Notation"), textWidth, TNatureCol::ncString_left, true},
            .read = [](const TDefCable& cable) { return cable.Brin.Notation; },
            .write =
                [](TDefCable& cable, const QString& text) {
                    if (text != cable.Brin.Notation)
                        ModifierNotationBrin(cable, text);
                },
            .sortable = true,
            .order = orderOf(cableOrder::notation)};
}

} // namespace

// The position column keeps a reference to the document, which must therefore outlive the returned
// columns.
BulkColumnSet<TDefCable> cableGridColumns(const FolioDocument& document,
                                          const QStringList& fieldNames)
{
    BulkColumnSet<TDefCable> columns;
    // No write function is given here: this column identifies the row while column 2 takes the new
    // designator.
    columns.push_back(
        {.look = {QObject::tr("Repère"), designatorWidth, TNatureCol::ncString_left, false},
         .read = [](const TDefCable& cable) { return cable.Repere.Text; },
         .sortable = true,
         .order = orderOf(cableOrder::designator)});
    columns.push_back(
        {.look = {QObject::tr("Pos."), positionWidth, TNatureCol::ncString_left, false},
         .read = [&document](const TDefCable& cable) {
             return PositionPoint(document, cable.A1, cable.Folio, positionFormat);
         }});
    Column designator = bulkTextColumn<TDefCable>(
        QObject::tr("Repère"), textWidth, [](TDefCable& c) -> QString& { return c.Repere.Text; },
        true);
    // Both designator columns have the same title but sort differently: column 0 by designator,
    // this one by folio.
    designator.order = orderOf(cableOrder::folio);
    columns.push_back(std::move(designator));
    columns.push_back(checkColumn([](TDefCable& c) -> bool& { return c.Repere.Visible; }));
    // Champ is indexed from 1 but fieldNames from 0. A list that is too short gives an empty
    // title, since value() returns a default string.
    for (int field = 1; field <= TDefCable::fieldCount; ++field) {
        Column text = bulkTextColumn<TDefCable>(
            fieldNames.value(field - 1), textWidth,
            [field](TDefCable& c) -> QString& { return c.Champ[field].Text; }, true);
        // Field 1 sorts with code 11 and field 6 with code 16.
        text.order = orderOf(cableOrder::firstField + field - 1);
        columns.push_back(std::move(text));
        columns.push_back(
            checkColumn([field](TDefCable& c) -> bool& { return c.Champ[field].Visible; }));
    }
    columns.push_back(notationColumn());
    BulkColumnSet<TDefCable> products =
        bulkProductColumns<TDefCable>(cableColumn::firstProduct, cableColumn::productReferences);
    // The six product columns take the codes 20 to 25, in the order in which they are built.
    for (int key = 0; key < int(products.size()); ++key)
        products[key].order = orderOf(cableOrder::firstProduct + key);
    std::ranges::move(products, std::back_inserter(columns));
    return columns;
}

} // namespace quimbel::zarvel
