/*
 * Searches a symbol list for two things: a symbol whose origin is at an exact point, and the
 * terminal symbols of one strip together with their names.
 */
#include "core/model/wiring/reports/symbol_searches.h"

#include "core/foundation/text/compare.h"
#include "core/model/symbol/symbol_list.h"

namespace quimbel {

bool SymboleALaPosition(const TListSym& symbols, int folio, TPoint position)
{
    return symbols.firstOnFolio(folio,
                                [&](const TSymbole& symbol) { return symbol.Origine == position; });
}

StripTerminals ChercherBorneDuBornier(const TListSym& symbols, const QString& strip)
{
    StripTerminals found;
    for (const TSymbole& symbol : symbols) {
        const ParsedTerminalName name = symbol.IsBorneFR();
        if (!name || name.Bornier != strip)
            continue;
        found.symbols.push_back(&symbol);
        // The name is rebuilt without its level, so terminals that differ only by level give the
        // same text; removeDuplicates keeps one of them, while symbols keeps them all.
        found.names << name.Bornier + name.Separateur + name.Borne;
    }
    const auto alphabetical = [](const QString& a, const QString& b) {
        return ComparerTexte(a, b) < 0;
    };
    std::ranges::stable_sort(found.symbols, alphabetical, &TSymbole::Nom);
    found.names.removeDuplicates();
    std::ranges::stable_sort(found.names, alphabetical);
    return found;
}

} // namespace quimbel
