#pragma once

#include "core/model/document/reports/generator.h"
#include "core/model/symbol/operations/products.h"
#include "core/model/symbol/position_format.h"

#include <QStringList>

// What the rows of symbols show, in the codes that settings files store: the bill of materials,
// the inputs and outputs, the cable book from cable symbols and the cabinet's lists.

namespace quimbel {

class FolioDocument;
class TSymbole;

/// Content codes of a column: the position of its label in the list, plus one.
namespace symbol_content {
inline constexpr int name = 1; ///< Fields 1 to 8 are codes 1 to 8.
inline constexpr int value = 2;
inline constexpr int lastField = 8;
inline constexpr int price = 9;
inline constexpr int makerName = 10;
inline constexpr int makerReference1 = 11;
inline constexpr int makerReference2 = 12;
inline constexpr int fileName = 13;
inline constexpr int comment = 14;
inline constexpr int internet1 = 15;
inline constexpr int internet2 = 16;
inline constexpr int file1Path = 17;
inline constexpr int file1Name = 18;
inline constexpr int file2Path = 19;
inline constexpr int file2Name = 20;
inline constexpr int folioNumber = 21;
inline constexpr int folioName = 22;
inline constexpr int position = 23;
inline constexpr int empty = 24;
inline constexpr int provisional = 25;
inline constexpr int productClass = 26;
inline constexpr int productCode = 27;
inline constexpr int firstProductField = 28; ///< "Description", product column 1.
inline constexpr int lastProductField = 42;  ///< "Vue armoire".
inline constexpr int productKey = 43;        ///< Only a key of quantity.
inline constexpr int withoutBase = 25;       ///< Codes offered without the product base.
} // namespace symbol_content

/// Positions of the lists of sorts, which offer fields 1 to 14, then the folio and a 15th choice,
/// then with the base the products.
namespace sort_position {
inline constexpr int lastPlain = 13; ///< Positions 0 to 13 are codes 1 to 14.
inline constexpr int folioNumber = 14;
inline constexpr int fifteenth = 15; ///< The position, or the folio's name.
inline constexpr int productClass = 16;
inline constexpr int productCode = 17;
inline constexpr int productFieldOffset = 10; ///< Positions 18 to 32 are codes 28 to 42.
inline constexpr int lastWithoutBase = 15;
} // namespace sort_position

/// The content code of a sort position, the 15th being `fifteenthCode`.
int sortContentCode(int position, int fifteenthCode);

/// The label of a content code.
QString NomColonne(int code);
/// The labels of codes 1 to `last`.
QStringList symbolContentLabels(int last);

/// The quantity keys ("Compter par"): fields 1 to 8, the maker's three texts, then with the base
/// the products. A position is the index that `Quantite` takes.
QStringList quantityLabels(bool withProducts);
inline constexpr int productQuantityKey = 11;

/// What a cell of a symbol's row needs beside the symbol.
struct SymbolCells {
    const FolioDocument& document;
    const GeneratorContext& context;
    TSetAffPosition position;
    QString provisional;
    /// Texts that link to a workbook stay as stored; otherwise they show the cell they name.
    bool keepLinks = true;
    int truncation = 0; ///< Of the product's texts, in characters; 0 keeps them whole.

    /// The text of code `code` for the symbol's product reference `product`.
    QString text(const TSymbole& symbol, int product, int code) const;

private:
    QString productText(const TSymbole& symbol, int product, int code) const;
};

/// The key by which the row of a symbol's product reference is counted. With products, the
/// reference's own class and code.
QString quantityKey(const TSymbole& symbol, int product, int index, TModeGroupement grouping);

} // namespace quimbel
