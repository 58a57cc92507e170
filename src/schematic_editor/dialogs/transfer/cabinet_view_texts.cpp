/*
 * Writes into a schematic the texts that show which cabinet view each symbol or product has, green
 * when there is something to show or nothing to transfer, red when a reference is missing or
 * wrong. AppliquerModeVueArmoire turns the stored display mode into a plain erase, a display of
 * the symbols' own views, or a display from the product base, which it opens for that one call. A
 * display erases the earlier texts before adding its own, and the nature given to each text is
 * what links the two steps.
 */
#include "schematic_editor/dialogs/transfer/cabinet_view_texts.h"

#include "core/editor/products/database_options.h"
#include "core/editor/products/product_base.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/style/color.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/product_lookup.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/generated/cabinet_view.h"

#include <memory>

namespace quimbel::zarvel {

namespace {

constexpr int viewTextHeight = 300;
constexpr int viewTextAngle = 45;
constexpr int productTextStep = 400;  ///< Between the texts of a symbol's products.
constexpr int productViewColumn = 15; ///< "VUE_ARMOIRE" of the products' columns.

void addViewText(TSchema& schema, const TSymbole& symbol, int offset, const QString& shown,
                 TColor colour)
{
    TPolice font;
    font.Haut = viewTextHeight;
    font.Angle = viewTextAngle;
    font.Color = colour;
    // The text is anchored to the position of the symbol's field 1, and the offset moves it along
    // X only.
    TTexte text(symbol.Folio, symbol.Champ[1].Pos + TPoint{offset, 0}, shown, {}, alignLeft, font);
    // EffacerTexteVueArmoire recognises the texts by this mark alone; without it, each display
    // would leave another copy behind.
    text.NatureObjet = TNatureObjet::noZV_TexteVueArmoire;
    schema.ListT.push_back(std::move(text));
}

/// The view that the symbol names, its size, or why it has neither.
void addOwnView(TSchema& schema, const TSymbole& symbol)
{
    const TVueArmoire& view = symbol.VueArmoire;
    const QString head = symbol.Nom() + ": ";
    // A file wins over a size: a symbol that has both shows the file only.
    if (HasVueArmoire_Fichier(symbol)) {
        const TDossierFichier& file = view.SymboleArmoire;
        const QString shown =
            file.Dossier.isEmpty() ? file.Fichier : file.Dossier + "\\" + file.Fichier;
        addViewText(schema, symbol, 0, head + shown, clGreen);
    } else if (HasVueArmoire_Taille(symbol)) {
        addViewText(schema, symbol, 0, head + view.Dimension.Taille, clGreen);
    } else if (view.Dimension.Taille.isEmpty()) {
        // Reached when there is neither a file nor an accepted size; the test on the raw text
        // separates a size left blank from one that was refused.
        addViewText(schema, symbol, 0, head + tr("Vue armoire non affectée et taille vide"), clRed);
    } else {
        addViewText(schema, symbol, 0, head + tr("Vue armoire non affectée et taille non valide"),
                    clRed);
    }
}

/// A text for each complete product reference, with the view that the base gives it.
void addProductViews(TSchema& schema, const TSymbole& symbol, const ProductLookup& base)
{
    for (std::size_t index = 0; index < symbol.LPd.size(); ++index) {
        const TNewProduitData& product = symbol.LPd[index];
        if (!product.StateIsCorrect())
            continue;
        // The offset follows the product's place in LPd, not the number of texts written. If the
        // second of three products is incomplete, the others stand at 0 and 800.
        const int offset = int(index) * productTextStep;
        const QString which =
            symbol.Nom() + ", " + tr("Produit") + " " + QString::number(index + 1) + ": ";
        // The class is tested before the code, so that the red text names the part that is wrong.
        if (!base.hasClass(product.Classe)) {
            addViewText(schema, symbol, offset,
                        which + tr("Classe non valide") + ": " + product.Classe, clRed);
        } else if (const auto view = base.value(product.Classe, product.Code, productViewColumn)) {
            addViewText(schema, symbol, offset, symbol.Nom() + ": " + *view, clGreen);
        } else {
            addViewText(schema, symbol, offset, which + tr("Code non valide") + product.Code,
                        clRed);
        }
    }
}

} // namespace

void EffacerTexteVueArmoire(TSchema& schema)
{
    schema.ListT.removeIf(
        [](const TTexte& text) { return text.NatureObjet == TNatureObjet::noZV_TexteVueArmoire; });
}

void AfficherTexteVueArmoire(TSchema& schema, const ProductLookup* base)
{
    EffacerTexteVueArmoire(schema);
    // Only ListT grows inside this loop, so the references into ListS stay valid. A symbol that is
    // not to be placed gets the same single text in both modes.
    for (const TSymbole& symbol : schema.ListS) {
        if (!symbol.VueArmoire.APlacer)
            addViewText(schema, symbol, 0, symbol.Nom() + ": " + tr("Non transféré"), clGreen);
        else if (base)
            addProductViews(schema, symbol, *base);
        else
            addOwnView(schema, symbol);
    }
}

bool AppliquerModeVueArmoire(TSchema& schema)
{
    switch (schema.Dive0.ModeVisuVueArmoire) {
    case TModeVisuVueArmoire::mvvaNone:
        EffacerTexteVueArmoire(schema);
        return true;
    case TModeVisuVueArmoire::mvva1:
        AfficherTexteVueArmoire(schema, nullptr);
        return true;
    case TModeVisuVueArmoire::mvva2:
        break;
    }
    // The old texts go before the connection is tried, so a failure does not leave those of an
    // earlier mode on the drawing. The mode stored in the schematic is not changed by a failure.
    EffacerTexteVueArmoire(schema);
    std::unique_ptr<ProductBase> base;
    try {
        base = std::make_unique<ProductBase>(LireOptionZVBProduit().ConnectionString);
    } catch (const Error& error) {
        AfficherMessage(tr("Erreur de connexion à la base de données: \r") + error.message() + "." +
                        "\r\r" + tr("L'affichage des vues armoires est donc impossible") + ".");
        return false;
    }
    AfficherTexteVueArmoire(schema, base.get());
    return true;
}

} // namespace quimbel::zarvel
