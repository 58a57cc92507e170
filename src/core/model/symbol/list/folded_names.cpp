#include "core/model/symbol/list/folded_names.h"

#include "core/model/symbol/symbol_list.h"

namespace quimbel {

namespace {

/// The same text, without reading it: either is a copy of the other that nothing has written to.
bool sharesText(const QString& kept, const QString& name)
{
    return kept.constData() == name.constData() && kept.size() == name.size();
}

} // namespace

void FoldedNames::follow(const TListSym& symbols)
{
    const std::size_t count = std::size_t(symbols.size());
    for (std::size_t index = count; index < entries_.size(); ++index)
        forget(entries_[index]);
    const std::size_t known = std::min(count, entries_.size());
    entries_.resize(count);

    std::size_t index = 0;
    for (const TSymbole& symbol : symbols) {
        Entry& entry = entries_[index];
        if (index >= known)
            add(symbol.Nom(), entry);
        else if (!sharesText(entry.name, symbol.Nom())) {
            forget(entry);
            add(symbol.Nom(), entry);
        }
        ++index;
    }
}

void FoldedNames::add(const QString& name, Entry& entry)
{
    entry = {name, name.toCaseFolded()};
    ++counts_[entry.folded];
}

void FoldedNames::forget(const Entry& entry)
{
    const auto found = counts_.find(entry.folded);
    if (found != counts_.end() && --*found == 0)
        counts_.erase(found);
}

} // namespace quimbel
