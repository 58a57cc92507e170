/*
 * Copies from one symbol to another just the attributes that an AttributeChoice marks, and leaves
 * the rest of the target alone. copyAttributes goes through the fields, the maker's references and
 * the location with one flag for each member, by way of copyWhenChosen. Products go last through
 * copyChosenProducts, which may also lengthen or shorten the target's list.
 */
#include "core/model/symbol/operations/attribute_copy.h"

#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

template <typename T>
void copyWhenChosen(bool chosen, T& target, const T& source)
{
    if (chosen)
        target = source;
}

void copyChosenProducts(TListNewProduitData& target, const TListNewProduitData& source,
                        const AttributeChoice& choice)
{
    // A full copy takes the source's list as it is, without the removal at the end.
    if (choice.allProducts) {
        target = source;
        return;
    }
    const auto isChosen = [](const auto& product) { return product.productClass || product.code; };
    // Leaves before the removal below, which would otherwise drop incomplete products of the
    // target although no product was chosen.
    if (std::ranges::none_of(choice.products, isChosen))
        return;

    // Ranks that the source lacks are not copied. With 2 products in the source and 1 in the
    // target, count is 2 and the target grows to 2; a target of 5 keeps its 5.
    const std::size_t count = std::min(source.size(), choice.products.size());
    target.resize(std::max(target.size(), count));
    for (std::size_t rank = 0; rank < count; ++rank) {
        copyWhenChosen(choice.products[rank].productClass, target[rank].Classe,
                       source[rank].Classe);
        copyWhenChosen(choice.products[rank].code, target[rank].Code, source[rank].Code);
    }
    // Has to wait until the loop is over, since a removal would shift the ranks that pair target
    // and source.
    std::erase_if(target,
                  [](const auto& product) { return product.ClasseVide() || product.CodeVide(); });
}

} // namespace

void copyAttributes(TSymbole& target, const TSymbole& source, const AttributeChoice& choice)
{
    for (int number = 1; number <= SymbolFields::count; ++number) {
        // Fields count from 1 and the choices from 0.
        const AttributeChoice::Field& chosen = choice.fields[number - 1];
        TChamp& field = target.Champ[number];
        const TChamp& model = source.Champ[number];
        copyWhenChosen(chosen.text, field.Text, model.Text);
        copyWhenChosen(chosen.alignment, field.AlignH, model.AlignH);
        copyWhenChosen(chosen.visibility, field.Visible, model.Visible);
        copyWhenChosen(chosen.font, field.Police, model.Police);
    }
    copyWhenChosen(choice.maker, target.RefConstr.Nom, source.RefConstr.Nom);
    copyWhenChosen(choice.makerReference1, target.RefConstr.Ref1, source.RefConstr.Ref1);
    copyWhenChosen(choice.makerReference2, target.RefConstr.Ref2, source.RefConstr.Ref2);

    TChamp& location = target.VueArmoire.Localisation;
    const TChamp& modelLocation = source.VueArmoire.Localisation;
    copyWhenChosen(choice.location, location.Text, modelLocation.Text);
    copyWhenChosen(choice.locationVisibility, location.Visible, modelLocation.Visible);
    copyChosenProducts(target.LPd, source.LPd, choice);
}

} // namespace quimbel
