#pragma once

#include "core/editor/bulk_edit/bulk_columns.h"

#include <optional>

namespace quimbel {

class FolioDocument;
class TSymbole;

/// The 34 columns of the bulk symbol editor, in their order.
namespace symbolColumn {
inline constexpr int symbol = 0;
inline constexpr int position = 1;
inline constexpr int firstField = 2; ///< Then a "Vi." column after each of the eight fields.
inline constexpr int price = 18;
inline constexpr int makerName = 19;
inline constexpr int makerRef1 = 20;
inline constexpr int makerRef2 = 21;
inline constexpr int firstProduct = 22; ///< Class and code of products 1 to 3.
inline constexpr int comment = 28;
inline constexpr int location = 29;
inline constexpr int locationShown = 30;
inline constexpr int cabinetView = 31;
inline constexpr int cabinetFolder = 32;
inline constexpr int toPlace = 33;
inline constexpr int count = 34;

constexpr int field(int number)
{
    return firstField + 2 * (number - 1);
}
} // namespace symbolColumn

/// The columns of symbols for the bulk-edit grid. The document words the read-only columns.
BulkColumnSet<TSymbole> symbolGridColumns(const FolioDocument& document);

/// A price as the grid shows it: hundredths with two decimals at most and no trailing zero.
QString priceText(int hundredths);
/// A price typed with a point or a comma; nothing when it is not a number.
std::optional<int> parsePrice(const QString& text);

} // namespace quimbel
