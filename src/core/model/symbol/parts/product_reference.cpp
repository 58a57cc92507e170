/*
 * Tells whether a product reference is filled in, compares it, writes it out and sorts lists of
 * them; class and code count as one pair, unused when both are empty.
 */
#include "core/model/symbol/parts/product_reference.h"

#include "core/foundation/text/compare.h"

#include <algorithm>

namespace quimbel {

TProduitState TNewProduitData::State() const
{
    // One filled without the other is incomplete; past this test, the class speaks for both.
    if (ClasseVide() != CodeVide())
        return TProduitState::psNonComplet;
    return ClasseVide() ? TProduitState::psNonUtilise : TProduitState::psCorrect;
}

bool TNewProduitData::ClasseValide(const QStringList& classes) const
{
    return classes.contains(Classe, Qt::CaseInsensitive);
}

bool TNewProduitData::IdentiqueA(const TNewProduitData& other) const
{
    return TextesEgaux(Classe, other.Classe) && TextesEgaux(Code, other.Code) && Qte == other.Qte;
}

QString TNewProduitData::TexteInfo(int code, int index) const
{
    if (code == 1)
        return Classe + " / " + Code;
    // `index` counts from 0: 0 gives "1: class / code".
    if (code == 2)
        return QString::number(index + 1) + ": " + TexteInfo(1);
    return {};
}

void sortByClassAndCode(TListNewProduitData& products)
{
    std::ranges::stable_sort(products, [](const TNewProduitData& a, const TNewProduitData& b) {
        const int byClass = ComparerTexte(a.Classe, b.Classe);
        return (byClass != 0 ? byClass : ComparerTexte(a.Code, b.Code)) < 0;
    });
}

} // namespace quimbel
