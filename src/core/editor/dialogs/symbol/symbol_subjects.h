#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

#include <memory>
#include <vector>

namespace quimbel {

/// The subjects of a symbol dialog, in the order of their pages; each hook runs through them all.
class SymbolSubjects {
public:
    template <typename Page, typename Shared>
    Page& add(Shared& shared, auto&&... arguments)
    {
        subjects_.push_back(std::make_unique<Page>(shared, arguments...));
        return static_cast<Page&>(*subjects_.back());
    }

    void follow() const;
    /// What OK would make of `shown`, on the preview's copy.
    void preview(TSymbole& shown) const;
    bool validate() const;
    /// Writes every subject into `symbol` and applies it to the document.
    void apply(FolioDocument& document, TSymbole& symbol) const;
    void warn(const TSymbole& before, const TSymbole& after) const;

private:
    std::vector<std::unique_ptr<SymbolSubject>> subjects_;
};

} // namespace quimbel
