#pragma once

#include "core/foundation/style/color.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quimbel {

enum class SheetAlignH : std::uint8_t { automatic, left, centre, right };
enum class SheetAlignV : std::uint8_t { automatic, top, centre, bottom };

struct CellStyle {
    QString fontName = QStringLiteral("Arial");
    int fontSize = 10; ///< Points.
    int fontStyle = 0; ///< Bits of `TFontStyle`.
    TColor color;
    SheetAlignH alignH = SheetAlignH::automatic;
    SheetAlignV alignV = SheetAlignV::automatic;
    QString numberFormat; ///< As spreadsheets write it, "0.00"; empty for the general one.

    bool operator==(const CellStyle&) const = default;
};

using SharedCellStyle = std::shared_ptr<const CellStyle>;

/// A text or a number. A date is a number of days with a date format; a formula is its last result.
struct SheetCell {
    /// Of a number, what the file says that it looks like, if it does.
    QString text;
    std::optional<double> number;
    SharedCellStyle sharedStyle; ///< Null for the default style.

    const CellStyle& style() const;
    bool isEmpty() const { return !number && text.isEmpty(); }
    /// The value without its number format; a date is still written as one.
    QString rawText() const;
    QString displayedText() const;
};

/// Columns and rows count from 0. Only the cells that exist take memory.
struct Worksheet {
    static constexpr int maxColumns = 16384;
    static constexpr int maxRows = 1048576;

    QString name;
    std::map<int, std::map<int, SheetCell>> rows;
    int rowCount = 0;
    int columnCount = 0;

    const SheetCell* cell(int column, int row) const;
    /// A position outside the limits is an Error.
    void setCell(int column, int row, SheetCell cell);
    /// Leaves out the empty cells at its end.
    void appendRow(std::vector<SheetCell> cells);
};

/// A named range stands for its first cell.
struct DefinedName {
    QString name;
    QString sheet;
    int column = 0;
    int row = 0;

    bool operator==(const DefinedName&) const = default;
};

/// The contents of an XLS, XLSX, ODS or CSV file; see workbook_file.h.
struct Workbook {
    std::vector<Worksheet> sheets;
    std::vector<DefinedName> names;

    /// The reference lasts until the next sheet is added.
    Worksheet& addSheet(const QString& name = defaultSheetName());
    /// Both ignore letter case, as spreadsheets do.
    const Worksheet* findSheet(const QString& name) const;
    const DefinedName* findName(const QString& name) const;

    static QString defaultSheetName();
};

/// Numbers the distinct styles of a workbook, for the files that list them once. 0 is the default.
class StyleCatalogue {
public:
    explicit StyleCatalogue(const Workbook& workbook);

    const std::vector<CellStyle>& styles() const { return styles_; }
    int indexOf(const SheetCell& cell) const { return indexes_.at(cell.sharedStyle.get()); }

private:
    std::vector<CellStyle> styles_{CellStyle()};
    std::map<const CellStyle*, int> indexes_{{nullptr, 0}};
};

} // namespace quimbel
