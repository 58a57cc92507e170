#pragma once

#include "core/editor/dialogs/symbol_parts/pin_form.h"
#include "core/editor/host/dialog.h"

namespace quimbel {

class SymbolPreview;

/// Modifies one pin of a placed symbol, and swaps some of its properties with another's.
class TDlg01 : public Dialog {
public:
    TDlg01(EditorHost& host, const TSymbole& symbol, int pin);

private:
    void addSwapPage();
    void addPreview();

    /// The symbol with the pin as the controls were last stored.
    TSymbole editedSymbol() const;
    void DessinerApercu();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    const TSymbole& symbol_;
    int index_;
    PinForm* pin_;
    std::vector<std::pair<TBroche::Item, QCheckBox*>> swaps_;
    QListWidget* otherPin_ = nullptr;
    SymbolPreview* preview_ = nullptr;
};

} // namespace quimbel
