/*
 * Keeps a count of case-folded symbol names in step with a symbol list. Each update drops the
 * entries past the list's end, then goes through the changed symbols and folds a name again only
 * if its text is no longer shared with the kept copy.
 */
#include "core/model/symbol/list/folded_names.h"

#include "core/model/symbol/symbol_list.h"

#include <typeinfo>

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
    // Counts are lowered before the resize, which discards the folded names needed to find them.
    for (std::size_t index = count; index < entries_.size(); ++index)
        forget(entries_[index]);
    const std::size_t known = std::min(count, entries_.size());
    entries_.resize(count);

    for (const int index : symbols.takeFollowerChanges()) {
        const QString& name = symbols[index].Nom();
        Entry& entry = entries_[std::size_t(index)];
        // A new entry is still blank: forgetting it would take one off the count of empty names.
        if (std::size_t(index) >= known)
            add(name, entry);
        else if (!sharesText(entry.name, name)) {
            forget(entry);
            add(name, entry);
        }
    }
#ifndef NDEBUG
    expectFollowed(symbols);
#endif
}

void FoldedNames::add(const QString& name, Entry& entry)
{
    // "KM1" and "km1" both fold to "km1", which then counts 2.
    entry = {name, name.toCaseFolded()};
    ++counts_[entry.folded];
}

void FoldedNames::forget(const Entry& entry)
{
    // A name that reaches zero is removed, because contains() looks only for the key.
    const auto found = counts_.find(entry.folded);
    if (found != counts_.end() && --*found == 0)
        counts_.erase(found);
}

#ifndef NDEBUG
void FoldedNames::expectFollowed(const TListSym& symbols) const
{
    for (int index = 0; index < symbols.size(); ++index) {
        const QString& kept = entries_[std::size_t(index)].name;
        const QString& name = symbols[index].Nom();
        if (!sharesText(kept, name) && kept != name)
            throwUnseenChange(typeid(TSymbole), index, "folded names");
    }
}
#endif

} // namespace quimbel
