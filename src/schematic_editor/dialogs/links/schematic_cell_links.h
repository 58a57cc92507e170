#pragma once

#include "core/editor/workbooks/cell_link_editing.h"

namespace quimbel::zarvel {

class SchematicHost;

/// Opens the spreadsheet-links dialog from the dialog of an object of a schematic. What it changes
/// beyond that object is made on a copy of the schematic, which the opener's OK writes back.
class SchematicCellLinks : public CellLinkEditing {
public:
    explicit SchematicCellLinks(SchematicHost& host) : host_(host) {}

    bool available() const override;
    bool run(QWidget* parent, const LinkOwners& owners,
             std::unique_ptr<PendingLinkEdits>& pending) override;

private:
    SchematicHost& host_;
};

} // namespace quimbel::zarvel
