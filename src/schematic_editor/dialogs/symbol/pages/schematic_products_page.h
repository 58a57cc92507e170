#pragma once

#include "core/editor/dialogs/symbol/pages/products_page.h"
#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// The products page, whose list the schematic may show beside each symbol.
class SchematicProductsPage : public ProductsPage {
public:
    SchematicProductsPage(SchematicSymbolForm& shared, const Form& page,
                          SymbolPreview& cabinetPicture);

    void apply(FolioDocument& document, TSymbole& symbol) override;

private:
    SchematicHost& host_;
};

} // namespace quimbel::zarvel
