#pragma once

class QString;

namespace quimbel {

class SymbolPreview;
struct TNewProduitData;

/// Draws the outline of a device of that size. False when the text is not a size.
bool showCabinetRectangle(SymbolPreview& picture, const QString& sizeText);

/// Draws what the product database gives as the product's cabinet view, or says why it cannot.
void showProductCabinetView(SymbolPreview& picture, const TNewProduitData& reference,
                            bool baseInUse);

} // namespace quimbel
