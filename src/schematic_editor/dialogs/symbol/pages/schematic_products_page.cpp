/*
 * Starts the products page from two of the host's options and, on apply, writes the list choice
 * back.
 */
#include "schematic_editor/dialogs/symbol/pages/schematic_products_page.h"

namespace quimbel::zarvel {

SchematicProductsPage::SchematicProductsPage(SchematicSymbolForm& shared, const Form& page,
                                             SymbolPreview& cabinetPicture)
    : ProductsPage(shared, shared.host, page, cabinetPicture,
                   {.baseInUse = shared.host.options().UseDusquel,
                    .listShown = shared.host.options().Afficher.Symbole_Produits}),
      host_(shared.host)
{
}

// The choice is an option of the host, not of the symbol, hence the refresh after it.
void SchematicProductsPage::apply(FolioDocument&, TSymbole&)
{
    host_.options().Afficher.Symbole_Produits = listShown();
    host_.Rafraichir();
}

} // namespace quimbel::zarvel
