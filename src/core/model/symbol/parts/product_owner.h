#pragma once

#include "core/foundation/text/translate.h"
#include "core/model/symbol/parts/product_reference.h"

#include <algorithm>

// What symbols and cable definitions do alike with their product references. An index counts from
// 0, and one that is out of range gives an empty reference.

namespace quimbel {

template <typename T>
concept ProductOwner = std::same_as<decltype(T::LPd), TListNewProduitData>;

bool hasProductAt(const ProductOwner auto& owner, int index)
{
    return index >= 0 && index < std::ssize(owner.LPd);
}

TNewProduitData ProduitDataChamp(const ProductOwner auto& owner, int index)
{
    return hasProductAt(owner, index) ? owner.LPd[index] : TNewProduitData();
}

TProduitState ProduitState(const ProductOwner auto& owner, int index)
{
    return ProduitDataChamp(owner, index).State();
}

bool ProduitVide(const ProductOwner auto& owner, int index)
{
    return ProduitState(owner, index) == TProduitState::psNonUtilise;
}

bool ProduitClasseValide(const ProductOwner auto& owner, int index, const QStringList& classes)
{
    return hasProductAt(owner, index) && owner.LPd[index].ClasseValide(classes);
}

/// It has references, and all are of these classes.
bool ProduitClasseValide(const ProductOwner auto& owner, const QStringList& classes)
{
    const auto isKnown = [&](const TNewProduitData& product) {
        return product.ClasseValide(classes);
    };
    return !owner.LPd.empty() && std::ranges::all_of(owner.LPd, isKnown);
}

int NbProduitCorrects(const ProductOwner auto& owner)
{
    return int(std::ranges::count_if(owner.LPd, &TNewProduitData::StateIsCorrect));
}

int NbProduitNonCorrects(const ProductOwner auto& owner)
{
    return int(owner.LPd.size()) - NbProduitCorrects(owner);
}

void AjouterUnProduit(ProductOwner auto& owner, const QString& productClass, const QString& code)
{
    owner.LPd.push_back({productClass, code, 1});
}

/// The class and the code, or else what is wrong with the reference.
inline QString productStateText(const TNewProduitData& product)
{
    if (product.StateIsCorrect())
        return product.Classe + ", " + product.Code;
    return product.State() == TProduitState::psNonUtilise ? tr("Non utilisé") : tr("Non complet");
}

/// "Produit 1: " and the above; empty out of range.
QString TexteProduitData(const ProductOwner auto& owner, int index)
{
    if (!hasProductAt(owner, index))
        return {};
    return tr("Produit %1: ").arg(index + 1) + productStateText(owner.LPd[index]);
}

} // namespace quimbel
