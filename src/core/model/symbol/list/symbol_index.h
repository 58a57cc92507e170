#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quimbel {

class TListSym;
class TSymbole;

/// The symbols of a list by cross-reference identifier, for one operation that follows many links.
/// It does not see later changes to the list.
///
/// The list's own symbols are kept sorted in one block, since a document holds a great many and a
/// table of one allocation each costs more to make and to free than the links it serves.
template <typename Symbol>
class BasicSymbolIndex {
public:
    explicit BasicSymbolIndex(auto& symbols)
    {
        if constexpr (requires { symbols.size(); })
            sorted_.reserve(std::size_t(symbols.size()));
        for (Symbol& symbol : symbols) {
            if (symbol.RefCroise.ID >= 0)
                sorted_.push_back({symbol.RefCroise.ID, &symbol});
        }
        // Stable, and only the first of each identifier kept: among equals, the first stays.
        std::ranges::stable_sort(sorted_, {}, &Entry::first);
        const auto doubles = std::ranges::unique(sorted_, {}, &Entry::first);
        sorted_.erase(doubles.begin(), doubles.end());
    }

    /// Among symbols with the same identifier, the first stays.
    void add(Symbol& symbol)
    {
        if (symbol.RefCroise.ID >= 0 && !findSorted(symbol.RefCroise.ID))
            added_.emplace(symbol.RefCroise.ID, &symbol);
    }

    Symbol* find(int id) const
    {
        if (Symbol* symbol = findSorted(id))
            return symbol;
        const auto found = added_.find(id);
        return found != added_.end() ? found->second : nullptr;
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
    using Entry = std::pair<int, Symbol*>;

    Symbol* findSorted(int id) const
    {
        const auto found = std::ranges::lower_bound(sorted_, id, {}, &Entry::first);
        return found != sorted_.end() && found->first == id ? found->second : nullptr;
    }

    std::vector<Entry> sorted_;
    std::unordered_map<int, Symbol*> added_; ///< What `add` gave since.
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
