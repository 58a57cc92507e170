/*
 * Sorts symbols in two steps: each symbol gives one SymbolSortKey, then a merge sort orders
 * indexes by comparing those keys, so a name is parsed once per symbol and not at each comparison.
 * symbolSortKey fills the key that a sort code needs and leaves the plain text codes to
 * textSortKey. symbolOrder only returns indexes; the selection template in the header rebuilds its
 * selection from them. The overload for a whole list goes through that template, turns the result
 * into ranks and sorts the list by rank.
 */
#include "core/model/symbol/list/symbol_sorting.h"

#include "core/foundation/containers/merge_sort.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/operations/products.h"
#include "core/model/symbol/symbol_list.h"

#include <numeric>

namespace quimbel {

namespace {

/// A text that compares by its prefix, then by its final number, when both sides have one.
struct NumberedKey {
    QString text;
    std::optional<NumberedText> parts;

    explicit NumberedKey(const QString& whole = {})
        : text(whole), parts(SeparerPrefixeNombre(whole))
    {
    }

    int compare(const NumberedKey& other) const
    {
        // K2 and K10 share the prefix K, so 2 < 10 decides. K2 and KA compare as whole texts,
        // since KA has no final number.
        if (!parts || !other.parts)
            return ComparerTexte(text, other.text);
        const int byPrefix = ComparerTexte(parts->text, other.parts->text);
        return byPrefix != 0 ? byPrefix : compareValues(parts->number, other.parts->number);
    }
};

struct NaturalNameKey {
    NumberedKey name;
    NumberedKey strip;
    NumberedKey terminal;
    int level = 0; ///< 0 for all but a well-named terminal.

    // A name that does not parse as a terminal leaves `level` at 0, which tells `compare` that
    // `strip` and `terminal` hold nothing.
    explicit NaturalNameKey(const TSymbole& symbol) : name(symbol.Nom())
    {
        if (const ParsedTerminalName parsed = symbol.IsBorneFR()) {
            strip = NumberedKey(parsed.Bornier);
            terminal = NumberedKey(parsed.Borne);
            level = parsed.Etage;
        }
    }

    int compare(const NaturalNameKey& other) const
    {
        if (level == 0 || other.level == 0)
            return name.compare(other.name);
        // For X1.2 and X1.10 the strips are equal and 2 comes before 10. The level decides only
        // between equal terminals.
        if (const int byStrip = strip.compare(other.strip))
            return byStrip;
        const int byTerminal = terminal.compare(other.terminal);
        return byTerminal != 0 ? byTerminal : compareValues(level, other.level);
    }
};

/// Worked out once per symbol. The members count in this order, and most codes set only one.
struct SymbolSortKey {
    int number = 0;
    QString text = {};
    std::optional<NaturalNameKey> natural = {};
    int tieBreak = 0;

    int compare(const SymbolSortKey& other) const
    {
        if (number != other.number)
            return compareValues(number, other.number);
        // Only this side is tested for `natural`, so both keys must come from the same sort code,
        // as they do in symbolOrder.
        const int byText =
            natural ? natural->compare(*other.natural) : ComparerTexte(text, other.text);
        return byText != 0 ? byText : compareValues(tieBreak, other.tieBreak);
    }
};

QString textSortKey(const TSymbole& symbol, int code)
{
    switch (code) {
    case sortByMaker:
        return symbol.RefConstr.Nom;
    case sortByMakerReference1:
        return symbol.RefConstr.Ref1;
    case sortByMakerReference2:
        return symbol.RefConstr.Ref2;
    case sortByFileName:
        return symbol.Divers.Fichier.Fichier;
    case sortByComment:
        return symbol.Divers.Commentaire;
    case sortByClass1:
        return ProduitDataChamp(symbol, 0).Classe;
    case sortByCode1:
        return ProduitDataChamp(symbol, 0).Code;
    case sortByClass2:
        return ProduitDataChamp(symbol, 1).Classe;
    case sortByCode2:
        return ProduitDataChamp(symbol, 1).Code;
    case sortByClass4:
        return ProduitDataChamp(symbol, 3).Classe;
    case sortByCode4:
        return ProduitDataChamp(symbol, 3).Code;
    default:
        // A field's code is its number. A code outside the fields gives each symbol an empty text,
        // so the keys are equal and the order stays.
        return code >= 1 && code <= SymbolFields::count ? symbol.Champ[code].Text : QString();
    }
}

SymbolSortKey symbolSortKey(const TSymbole& symbol, int code)
{
    // Serves as the tie-break of the name sorts: symbols that share a name line up by nature.
    const int nature = int(symbol.RefCroise.Nature);
    switch (code) {
    case sortByName:
        return {.text = symbol.Nom(), .tieBreak = nature};
    case sortByPrice:
        return {symbol.Divers.Prix};
    case sortByFolio:
        return {symbol.Folio};
    case sortByPinCount:
        return {int(symbol.LBr.size())};
    case sortByCentreX:
        return {symbol.Centre().X};
    case sortByFolioThenCentreX:
        return {.number = symbol.Folio, .tieBreak = symbol.Centre().X};
    case sortByFolioThenNaturalName:
        return {.number = symbol.Folio, .natural = NaturalNameKey(symbol), .tieBreak = nature};
    case sortByNaturalName:
        return {.natural = NaturalNameKey(symbol), .tieBreak = nature};
    default:
        return {.text = textSortKey(symbol, code)};
    }
}

} // namespace

std::vector<int> symbolOrder(std::span<const TSymbole* const> symbols, int code, TTriAlpha alpha)
{
    // `alpha` matters for the sort by name alone; the other codes ignore it.
    if (code == sortByName && alpha == TTriAlpha::taAlphaN)
        code = sortByNaturalName;

    std::vector<SymbolSortKey> keys;
    keys.reserve(symbols.size());
    for (const TSymbole* symbol : symbols)
        keys.push_back(symbolSortKey(*symbol, code));

    std::vector<int> order(symbols.size());
    std::iota(order.begin(), order.end(), 0);
    // The keys stay at their symbols' original positions and only the indexes move, so keys[a]
    // remains the key of symbol a.
    mergeSortBy(order, [&](int a, int b) { return keys[a].compare(keys[b]); });
    return order;
}

void TrierSelonOrdre(TListSym& symbols, int code, TTriAlpha alpha)
{
    Selection<TSymbole> sorted = symbols.select([](const TSymbole&) { return true; });
    TrierSelonOrdre(sorted, code, alpha);

    std::unordered_map<const TSymbole*, int> rank;
    // The size is read before the insertion, so the first symbol gets rank 0.
    for (const TSymbole* symbol : sorted)
        rank.emplace(symbol, int(rank.size()));
    // Ranks are found by address, so the comparison must receive the listed symbols themselves:
    // operator[] would give a copy rank 0.
    symbols.sort([&](const TSymbole& a, const TSymbole& b) { return rank[&a] < rank[&b]; });
}

} // namespace quimbel
