#pragma once

#include "core/model/object/document.h"
#include "core/model/object/object_list.h"
#include "core/model/symbol/symbol.h"

#include <memory>
#include <utility>
#include <vector>

namespace quimbel {

/// A symbol on its own, as the symbol editor holds it: one owning list with the symbol, so that
/// undo sees it like any document's objects.
class SymbolDocument final : public Document {
public:
    explicit SymbolDocument(TSymbole symbol = {}) { list_.push_back(std::move(symbol)); }

    const TSymbole& symbol() const { return list_.front(); }
    TSymbole& symbol() { return list_.front(); }

    /// The editor's tools keep references to the one symbol from edit to edit, so undo always
    /// compares it, as it costs one comparison.
    std::vector<AnyList*> lists() override
    {
        list_.markChanged(std::addressof(std::as_const(list_).front()));
        return {&list_};
    }

    // All that the file keeps lies in the symbol.
    std::any header() const override { return {}; }
    void setHeader(const std::any&) override {}
    bool hasHeader(const std::any&) const override { return true; }

private:
    TListObjet<TSymbole> list_;
};

} // namespace quimbel
