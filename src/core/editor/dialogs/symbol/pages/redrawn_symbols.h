#pragma once

#include "core/editor/dialogs/symbol/placed_symbol_form.h"

namespace quimbel {

/// To which symbols of the document a symbol redrawn in the symbol editor goes: itself alone, or
/// every one of its file, perhaps only of the same orientation or size, or on some folios.
class RedrawnSymbols : public QObject {
public:
    RedrawnSymbols(PlacedSymbolForm& shared, const Form& group, QObject* owner);

    /// Whether `symbol` is redrawn with `edited`, the one the dialog is about.
    bool includes(const TSymbole& symbol, const TSymbole& edited) const;
    /// The folios are asked for, and none is chosen.
    bool lacksFolios() const { return toIdentical_ && onFolios_ && folios_.empty(); }
    bool toIdentical() const { return toIdentical_; }
    bool sameSize() const { return sameSize_; }

private:
    PlacedSymbolForm& shared_;
    QLabel* folioText_ = nullptr;
    bool toIdentical_ = false;
    bool sameOrientation_ = false;
    bool sameSize_ = false;
    bool onFolios_ = false;
    TSetFolio folios_;
};

} // namespace quimbel
