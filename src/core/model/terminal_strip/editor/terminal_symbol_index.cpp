/*
 * Indexes terminal symbols by case-folded name, holding pointers into the symbol list, which must
 * therefore outlive the index.
 */
#include "core/model/terminal_strip/editor/terminal_symbol_index.h"

#include "core/model/symbol/symbol_list.h"

namespace quimbel {

TerminalSymbolIndex::TerminalSymbolIndex(const TListSym& symbols)
{
    for (const TSymbole& symbol : symbols) {
        // try_emplace leaves an existing entry alone, so the first symbol wins.
        if (symbol.IsBorne())
            byName_.try_emplace(symbol.Nom().toCaseFolded(), &symbol);
    }
}

const TSymbole* TerminalSymbolIndex::find(const QString& name) const
{
    const auto found = byName_.find(name.toCaseFolded());
    return found == byName_.end() ? nullptr : found->second;
}

} // namespace quimbel
