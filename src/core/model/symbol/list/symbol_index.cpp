#include "core/model/symbol/list/symbol_index.h"

#include "core/model/symbol/symbol_list.h"

namespace quimbel {

void IdentifierPool::reserve(const TListSym& symbols)
{
    for (const TSymbole& symbol : symbols) {
        used_.insert(symbol.RefCroise.ID);
        if (!symbol.IsMaitre())
            continue;
        for (const TRefCroise& entry : symbol.LRe)
            used_.insert(entry.Esclave.ID);
    }
}

int IdentifierPool::NewID()
{
    do {
        ++last_;
    } while (!used_.insert(last_).second);
    return last_;
}

} // namespace quimbel
