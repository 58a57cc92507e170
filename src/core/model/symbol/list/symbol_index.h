#pragma once

#include <unordered_map>
#include <unordered_set>

namespace quimbel {

class TListSym;
class TSymbole;

/// The symbols of a list by cross-reference identifier, for one operation that follows many links.
/// It does not see later changes to the list.
template <typename Symbol>
class BasicSymbolIndex {
public:
    explicit BasicSymbolIndex(auto& symbols)
    {
        for (Symbol& symbol : symbols)
            add(symbol);
    }

    /// Among symbols with the same identifier, the first stays.
    void add(Symbol& symbol)
    {
        if (symbol.RefCroise.ID >= 0)
            byID_.emplace(symbol.RefCroise.ID, &symbol);
    }

    Symbol* find(int id) const
    {
        const auto found = byID_.find(id);
        return found != byID_.end() ? found->second : nullptr;
    }

    /// Null for a free entry, and when the slave is gone.
    Symbol* slaveOf(const auto& entry) const
    {
        return entry.Libre ? nullptr : find(entry.Esclave.ID);
    }
    /// The same, but null too for a symbol that does not name this master in return.
    Symbol* ownSlaveOf(const Symbol& master, const auto& entry) const
    {
        Symbol* slave = slaveOf(entry);
        return slave && slave->RefCroise.Maitre.ID == master.RefCroise.ID ? slave : nullptr;
    }
    Symbol* masterOf(const Symbol& slave) const { return find(slave.RefCroise.Maitre.ID); }

private:
    std::unordered_map<int, Symbol*> byID_;
};

using SymbolIndex = BasicSymbolIndex<TSymbole>;
using ConstSymbolIndex = BasicSymbolIndex<const TSymbole>;

/// Hands out the free cross-reference identifiers in increasing order, from 1.
class IdentifierPool {
public:
    IdentifierPool() = default;
    explicit IdentifierPool(const TListSym& symbols) { reserve(symbols); }

    /// Sets aside what the symbols carry and what the entries of the masters record.
    void reserve(const TListSym& symbols);
    bool isUsed(int id) const { return used_.contains(id); }
    int NewID();

private:
    std::unordered_set<int> used_;
    int last_ = 0;
};

} // namespace quimbel
