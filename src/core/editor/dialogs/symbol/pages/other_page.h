#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

namespace quimbel {

/// What differs between the programs on that page.
struct OtherPageOptions {
    int highestPrice = 10'000'000; ///< In units of the currency.
    /// The schematic knows inputs and outputs; the cabinet does not.
    bool offerInputOutput = true;
    /// Said when the symbol becomes a cabinet view, if the program has a remark on it.
    QString cabinetViewRemark;
};

/// The letters, the price, the colour, the special kind, and links to pages and files.
class OtherPage : public SymbolPage {
public:
    OtherPage(SymbolForm& shared, const Form& page, OtherPageOptions options = {});

    void write(TSymbole& symbol) const override;
    void warn(const TSymbole& before, const TSymbole& after) const override;

private:
    void addColour(const Form& group);

    OtherPageOptions options_;
    bool recolour_ = false;
    bool recolourTexts_ = false;
    TColor colour_ = clBlue;
};

} // namespace quimbel
