/*
 * Searches and edits a schematic's cable definitions, several of which can carry one designator
 * and so describe one cable. Methods that work on one cable gather its definitions through
 * named(), which ignores letter case, while those that deal with cores go through
 * ConcatenationNotation, which compares designators exactly. The cores in use are not stored but
 * worked out from the definitions' notations at each call. Sorting rests on compareCables, which
 * turns a numeric code into a key.
 */
#include "core/model/cable/cable_list.h"

#include "core/foundation/text/compare.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_duplicates.h"
#include "core/model/cable/cable_products.h"
#include "core/model/wiring/wire.h"

#include <QHash>
#include <QSet>

namespace quimbel {

namespace {

// The predicate holds a reference, so it must not outlive the designator; named() is done with it
// before returning.
auto hasDesignator(const QString& designator)
{
    return [&designator](const TDefCable& cable) {
        return TextesEgaux(cable.Repere.Text, designator);
    };
}

void restyleLine(TDefCable& cable, int width, TColor color)
{
    cable.Trait.Width = width;
    cable.Trait.ColorT = color;
}

} // namespace

Selection<TDefCable> TListDefCable::named(const QString& designator)
{
    return select(hasDesignator(designator));
}

Selection<const TDefCable> TListDefCable::named(const QString& designator) const
{
    return select(hasDesignator(designator));
}

bool TListDefCable::RepereTousIdentique() const
{
    // An empty list counts as identical, which also keeps front() from being called on it.
    return empty() || NombreRepere(front().Repere.Text) == size();
}

int TListDefCable::NombreRepere(const QString& designator, const TDefCable* except) const
{
    const Selection<const TDefCable> cables = named(designator);
    // A selection holds pointers, so `except` is matched by address and takes away at most one;
    // null matches nothing. Three definitions of a cable give 2 when one of them is excepted.
    return int(cables.size() - std::ranges::count(cables, except));
}

const TDefCable* TListDefCable::RepereAvecProduitExiste(const QString& designator) const
{
    for (const TDefCable* cable : named(designator)) {
        if (HasProduit(*cable))
            return cable;
    }
    return nullptr;
}

QString TListDefCable::ChercherNewRepere(const QString& prefix) const
{
    QSet<QString> taken;
    for (const TDefCable& cable : *this)
        taken << cable.Repere.Text.toCaseFolded();
    // Ends because the list is finite. With "w1" and "W3" taken, the prefix "W" gives "W2".
    for (int number = 1;; ++number) {
        const QString designator = prefix + QString::number(number);
        if (!taken.contains(designator.toCaseFolded()))
            return designator;
    }
}

QStringList TListDefCable::ChercherDefCableSurPlusieursFolio() const
{
    std::unordered_map<QString, int> firstFolios;
    QStringList designators;
    for (const TDefCable& cable : *this) {
        // try_emplace keeps the folio of the first definition met in list order, which need not be
        // the lowest. A cable met on folios 2, 1 and 3 is therefore listed twice.
        if (firstFolios.try_emplace(cable.Repere.Text, cable.Folio).first->second != cable.Folio)
            designators << cable.Repere.Text;
    }
    std::ranges::stable_sort(
        designators, [](const QString& a, const QString& b) { return ComparerTexte(a, b) < 0; });
    return designators;
}

const TDefCable* TListDefCable::FilDessous(const TFilBus& wire) const
{
    for (const TDefCable* cable : onFolio(wire.Folio)) {
        // Qualified because the member of the same name hides the free function.
        if (quimbel::FilDessous(*cable, wire))
            return cable;
    }
    return nullptr;
}

QString TListDefCable::ConcatenationNotation(const QString& designator) const
{
    QStringList notations;
    for (const TDefCable& cable : *this) {
        if (cable.Repere.Text == designator)
            notations << cable.Brin.Notation;
    }
    return notations.join(coreSeparator);
}

std::optional<QString> TListDefCable::HasBrinEnDouble(const QString& designator) const
{
    // Works on the joined notation, so a core is found whether it repeats within one definition or
    // between two.
    return ChercherPremierDoublon(coreNames(ConcatenationNotation(designator)));
}

TListDefCable::FreeCores TListDefCable::NotationAutomatique(const QString& designator,
                                                            const QString& fullNotation,
                                                            int count) const
{
    // Each core in use takes away one core of that name, the first, from the full notation.
    QHash<QString, int> used;
    for (const QString& core : coreNames(ConcatenationNotation(designator)))
        ++used[core.toCaseFolded()];
    QStringList free;
    // With "1-2" in use, "1-2-3-4" leaves "3-4"; a count of 3 then gives both, with `enough`
    // false.
    for (const QString& core : coreNames(fullNotation)) {
        if (int& left = used[core.toCaseFolded()]; left > 0)
            --left;
        else
            free << core;
    }
    // A negative length would make mid() return everything, hence the floor at 0.
    return {free.mid(0, std::max(count, 0)).join(coreSeparator), free.size() >= count};
}

const TNewProduitData* TListDefCable::mainProduct(const QString& designator) const
{
    // The pointer leads into the definition's own product list, so it is good only until that list
    // changes.
    for (const TDefCable* cable : named(designator)) {
        if (!quimbel::ProduitVide(*cable, 0))
            return &cable->LPd.front();
    }
    return nullptr;
}

bool TListDefCable::ProduitsIdentiques(const TDefCable& cable) const
{
    return std::ranges::all_of(named(cable.Repere.Text), [&cable](const TDefCable* other) {
        return quimbel::ProduitsIdentiques(cable, *other);
    });
}

void TListDefCable::ChangerRepere(const QString& oldDesignator, const QString& newDesignator)
{
    // The selection is complete before the first rename, so the new text cannot alter which
    // definitions are changed.
    for (TDefCable* cable : named(oldDesignator))
        cable->Repere.Text = newDesignator;
}

void TListDefCable::RecopierChampsMemeRepere(const TDefCable& source)
{
    for (TDefCable* cable : named(source.Repere.Text))
        source.RecopierChamps(*cable);
}

void TListDefCable::RecopierProduitData(const TDefCable& source)
{
    for (TDefCable* cable : named(source.Repere.Text)) {
        // Tested before each copy: when all the definitions already have these products, in
        // whatever order, none is overwritten and each keeps its own order.
        if (ProduitsIdentiques(source))
            return;
        cable->LPd = source.LPd;
    }
}

void TListDefCable::ModifierPoliceRepere_Tous(const TPolice& font)
{
    for (TDefCable& cable : *this)
        cable.Repere.Police = font;
}

void TListDefCable::ModifierPoliceNom_Repere(const QString& designator, const TPolice& font)
{
    for (TDefCable* cable : named(designator))
        cable->Repere.Police = font;
}

void TListDefCable::ModifierPoliceBrin_Tous(const TPolice& font)
{
    for (TDefCable& cable : *this)
        cable.Brin.Police = font;
}

void TListDefCable::ModifierPoliceBrin_Repere(const QString& designator, const TPolice& font)
{
    for (TDefCable* cable : named(designator))
        cable->Brin.Police = font;
}

void TListDefCable::ModifierTrait_Tous(int width, TColor color)
{
    for (TDefCable& cable : *this)
        restyleLine(cable, width, color);
}

void TListDefCable::ModifierTrait_Repere(const QString& designator, int width, TColor color)
{
    for (TDefCable* cable : named(designator))
        restyleLine(*cable, width, color);
}

void TListDefCable::TrierSelonOrdre(int code)
{
    sort([code](const TDefCable& a, const TDefCable& b) { return compareCables(a, b, code) < 0; });
}

int compareCables(const TDefCable& a, const TDefCable& b, int code)
{
    constexpr int firstFieldCode = 11;
    constexpr int firstProductCode = 20;
    constexpr int sortableProducts = 3;
    // Code 11 gives field 1 and code 16 field 6. Codes 17 to 19 fit neither range and end in the
    // switch, which finds all equal.
    if (const int field = code - firstFieldCode + 1; field >= 1 && field <= TDefCable::fieldCount)
        return ComparerRepere(a.Champ[field].Text, b.Champ[field].Text);
    // Even keys read the class and odd ones the code: 23 gives key 3, the code of the second
    // product.
    if (const int key = code - firstProductCode; key >= 0 && key < 2 * sortableProducts) {
        const auto text = key % 2 == 0 ? &TNewProduitData::Classe : &TNewProduitData::Code;
        return ComparerTexte(ProduitDataChamp(a, key / 2).*text,
                             ProduitDataChamp(b, key / 2).*text);
    }

    const int byFolio = compareValues(a.Folio, b.Folio);
    switch (code) {
    case 1:
        return byFolio;
    case 2:
        return ComparerRepere(a.Repere.Text, b.Repere.Text);
    case 3:
        return ComparerRepere(a.Brin.Notation, b.Brin.Notation);
    case 4:
        return byFolio != 0 ? byFolio : ComparerRepere(a.Repere.Text, b.Repere.Text);
    case 5:
        return byFolio != 0 ? byFolio : compareValues(a.A1.X, b.A1.X);
    default:
        return 0;
    }
}

} // namespace quimbel
