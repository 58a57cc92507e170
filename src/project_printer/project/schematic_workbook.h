#pragma once

#include "core/editor/products/permanent_bases.h"
#include "core/formats/workbook/workbook.h"

#include <optional>

namespace quimbel {
class TSchema;
}

namespace quimbel::tessup {

/// The workbook that the schematic's permanent spreadsheet link names, from which its texts take
/// their values in previews; the product base gives the rest, as it does for the cabinet.
class SchematicWorkbook : public DatabaseResolver {
public:
    /// For a schematic just read; a link whose file is missing is told, and shows its codes.
    void load(const TSchema& schema);
    void clear();

    std::optional<LinkedValue> cell(const QString& link) const override;
    std::optional<LinkedValue> namedCell(const QString& link, TLienXLS& parts) const override;
    bool hasWorkbookLink() const override;

private:
    const TSchema* schema_ = nullptr;
    std::optional<Workbook> workbook_;
};

} // namespace quimbel::tessup
