#pragma once

#include "core/editor/host/extension.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/workbook/workbook.h"
#include "core/model/schematic/spreadsheet_link.h"

namespace quimbel::zarvel {

class SchematicHost;

/// Holds the workbook of a schematic's permanent link, and gives its cells to the painters. It
/// follows the edits and the undos that change the link.
class LinkedWorkbook : public Extension, public DatabaseResolver {
public:
    explicit LinkedWorkbook(SchematicHost& host);

    /// Null when none is loaded.
    const Workbook* OExport() const { return workbook_ ? &*workbook_ : nullptr; }

    /// For a schematic just read: loads its workbook, and says so in the open journal report.
    void open();
    /// Reads the file again, for what was changed in it meanwhile.
    void reload();

    std::optional<LinkedValue> cell(const QString& link) const override;
    std::optional<LinkedValue> namedCell(const QString& link, TLienXLS& parts) const override;
    bool hasWorkbookLink() const override;
    void documentChanged() override;

private:
    void ChargerLiaisonXLS();
    void lookBesideSchematic();
    void reportOpening() const;

    SchematicHost& host_;
    TLiaisonXLS followed_;
    std::optional<Workbook> workbook_;
};

} // namespace quimbel::zarvel
