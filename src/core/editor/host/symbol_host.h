#pragma once

#include "core/editor/host/canvas_host.h"
#include "core/model/symbol/symbol_document.h"

namespace quimbel {

/// What tools, commands and dialogs see of the window of one symbol.
class SymbolHost : public virtual CanvasHost {
public:
    /// Changes go through an Edit.
    virtual const SymbolDocument& document() const = 0;
    /// For what takes no undo step.
    virtual SymbolDocument& documentWithoutUndo() = 0;

    const TSymbole& symbol() const { return document().symbol(); }

    /// As `CanvasHost::extension`, for those that are made from a SymbolHost.
    template <std::derived_from<Extension> T>
    T& extension()
    {
        return extensionOf<T>(*this);
    }
};

using SymbolEdit = Edit<SymbolHost>;

} // namespace quimbel
