#pragma once

#include "core/model/document/reports/generator.h"
#include "core/model/symbol/position_format.h"

#include <QStringList>

#include <array>

// What the rows of the cable book from cable definitions show, in the codes that its settings
// files store.

namespace quimbel {

class CableLookup;
class TDefCable;
class TSchema;

/// Content codes of a column: the position of its label in the list, plus one.
namespace cable_content {
inline constexpr int designator = 1;
inline constexpr int firstField = 2; ///< Fields 1 to 6 are codes 2 to 7.
inline constexpr int lastField = 7;
inline constexpr int type = 8;
inline constexpr int notation = 9;
inline constexpr int end = 10;
inline constexpr int position = 11;
inline constexpr int folioNumber = 12;
inline constexpr int folioName = 13;
inline constexpr int comment = 14;
inline constexpr int empty = 15;
inline constexpr int provisional = 16;
inline constexpr int productClass = 17;
inline constexpr int productCode = 18;
inline constexpr int firstBaseColumn = 19;
inline constexpr int withoutBase = 16;       ///< Codes offered without the cable base.
inline constexpr int productFieldCount = 15; ///< Base columns of the product base.
} // namespace cable_content

/// The base that fills the columns from code 19 on: the product base's fifteen columns, or the
/// named columns of the cable table.
struct CableBaseColumns {
    bool used = false;
    bool sameAsProducts = true;
    QStringList cableColumns; ///< Of the cable table, when it is not the product base.

    int count() const;
    /// The label of base column `index`, from 0.
    QString label(int index) const;
};

/// The labels of codes 1 to `last`; `fieldNames` are the six names of the cable fields.
QStringList cableContentLabels(const std::array<QString, 6>& fieldNames,
                               const CableBaseColumns& base);
/// The sorts offered: codes 1 to 13, the class and the code, then the base's columns.
QStringList cableSortLabels(const std::array<QString, 6>& fieldNames, const CableBaseColumns& base);
/// The content code of a sort position.
int cableSortCode(int position);

/// "Compter par": the six fields, then the product class and code. A position's key is that of
/// `Quantite` at `cableQuantityIndex(position)`.
QStringList cableQuantityLabels(const std::array<QString, 6>& fieldNames);
int cableQuantityIndex(int position);
inline constexpr int cableProductQuantityPosition = 6;

/// What a cell of a cable's row needs beside the definition.
struct CableCells {
    const TSchema& schema;
    const GeneratorContext& context;
    const CableLookup* base = nullptr; ///< Null when not in use or not reached.
    CableBaseColumns baseColumns;
    TSetAffPosition position;
    QString provisional;
    int truncation = 0;
    /// The merged notation of each row's designator, when the cores of one designator are merged.
    std::function<QString(const TDefCable&)> mergedNotation;

    /// The text of code `code` for the definition's product reference `product`.
    QString text(const TDefCable& cable, int product, int code) const;

private:
    QString baseText(const TDefCable& cable, int product, int code) const;
};

} // namespace quimbel
