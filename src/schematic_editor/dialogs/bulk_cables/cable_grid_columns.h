#pragma once

#include "core/editor/bulk_edit/bulk_columns.h"

#include <QStringList>

namespace quimbel {
class FolioDocument;
class TDefCable;
} // namespace quimbel

namespace quimbel::zarvel {

/// The 23 columns of the bulk cable editor, in their order.
namespace cableColumn {
inline constexpr int designator = 0; ///< Fixed: it names the row.
inline constexpr int position = 1;
inline constexpr int editedDesignator = 2;
inline constexpr int designatorShown = 3;
inline constexpr int firstField = 4; ///< Then a "Vi." column after each of the six fields.
inline constexpr int notation = 16;
inline constexpr int firstProduct = 17; ///< Class and code of products 1 to 3.
inline constexpr int productReferences = 3;
inline constexpr int count = 23;

constexpr int field(int number)
{
    return firstField + 2 * (number - 1);
}
} // namespace cableColumn

/// The codes of the cable list's orders that the title clicks use.
namespace cableOrder {
inline constexpr int folio = 1;
inline constexpr int designator = 2;
inline constexpr int notation = 3;
inline constexpr int firstField = 11;
inline constexpr int firstProduct = 20;
} // namespace cableOrder

/// The columns of cable definitions for the bulk-edit grid, titled with the six field names of
/// the options. Their title clicks sort as the cable list does.
BulkColumnSet<TDefCable> cableGridColumns(const FolioDocument& document,
                                          const QStringList& fieldNames);

} // namespace quimbel::zarvel
