/*
 * Keeps a symbol's list of product references and turns it into text: a key by which lists group
 * symbols, and the values that database links in the fields stand for. `ChampBDD` hands a field's
 * text to `TexteBDD`, which finds the product in `LPd` by the number in the link and asks
 * `ProductLookup` for the value. A failure comes back as an error text in place of the value.
 */
#include "core/model/symbol/operations/products.h"

#include "core/foundation/text/number_parsing.h"
#include "core/model/product/product_lookup.h"
#include "core/model/product/text_code.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

QString productsKey(const TListNewProduitData& products, TModeGroupement grouping)
{
    QString key;
    for (const TNewProduitData& product : products) {
        key += product.Classe + product.Code;
        if (grouping == TModeGroupement::mgProduit)
            break;
    }
    return key;
}

void AjouterUnProduit(TSymbole& symbol)
{
    symbol.LPd.push_back({{}, {}, 0});
}

void SupprimerProduitNonCorrect(TSymbole& symbol)
{
    std::erase_if(symbol.LPd, std::not_fn(&TNewProduitData::StateIsCorrect));
}

QString Quantite(const TSymbole& symbol, int index, TModeGroupement grouping)
{
    // `index` counts from 0 and the fields from 1, so index 0 reads `Champ[1]`.
    if (index >= 0 && index < SymbolFields::count)
        return symbol.Champ[index + 1].Text;

    switch (index) {
    case 8:
        return symbol.RefConstr.Nom;
    case 9:
        return symbol.RefConstr.Ref1;
    case 10:
        return symbol.RefConstr.Ref2;
    case 11:
        return productsKey(symbol.LPd, grouping);
    default:
        return {};
    }
}

bool IsChampBDD(const TSymbole& symbol, int number)
{
    return CodeTexteDe(symbol.Champ[number].Text) == TCodeTexte::tcChampBDD;
}

bool IsChampBDDorLienXLS(const TSymbole& symbol, int number)
{
    return symbol.Champ[number].Text.startsWith(u'#');
}

QString TexteBDD(const TSymbole& symbol, const QString& link, const ProductLookup* products)
{
    if (!products)
        return tr("Erreur(Connexion base)");

    // "#1#DESCRIPTION" splits into an empty part, "1" and "DESCRIPTION", hence three parts, with
    // the product number in the second and the column in the third.
    const QStringList parts = DecouperTexte(link, u'#');
    if (parts.size() != 3)
        return tr("Erreur(Codage)");
    // Text that is no number becomes 0 and is refused like any number below 1. Links count from 1
    // and `LPd` from 0, so "1" reads `LPd[0]`.
    const int number = LireEntier(parts[1]).value_or(0);
    if (number < 1 || !hasProductAt(symbol, number - 1))
        return tr("Erreur(Numéro produit)");
    const TNewProduitData& product = symbol.LPd[number - 1];
    if (!products->hasClass(product.Classe))
        return tr("Erreur(Classe)");
    const auto column = productColumnIndex(parts[2]);
    if (!column)
        return tr("Erreur(Nom colonne)");
    return products->value(product.Classe, product.Code, *column).value_or(tr("Erreur(Code)"));
}

QString ChampBDD(const TSymbole& symbol, int number, const ProductLookup* products)
{
    return TexteBDD(symbol, symbol.Champ[number].Text, products);
}

} // namespace quimbel
