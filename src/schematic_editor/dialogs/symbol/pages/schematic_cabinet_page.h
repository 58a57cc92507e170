#pragma once

#include "core/editor/dialogs/symbol/pages/cabinet_page.h"
#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// The cabinet page, whose view may also go to other symbols of the schematic.
class SchematicCabinetPage : public CabinetPage {
public:
    SchematicCabinetPage(SchematicSymbolForm& shared, const Form& page, SymbolPreview& picture);

    bool validate() override;
    void apply(FolioDocument& document, TSymbole& symbol) override;

private:
    void addSpreading(const Form& group);

    bool toSameFile_ = false;
    bool toDesignator_ = false;
    QString designator_;
};

} // namespace quimbel::zarvel
