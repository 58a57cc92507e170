#pragma once

#include "core/editor/dialogs/symbol_parts/pin_form.h"
#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/foundation/interaction/action_mode.h"

#include <optional>

namespace quimbel {
class SymbolPreview;
}

namespace quimbel::plenor {

/// "Placer une broche": the pin that the pin tool places, or one pin of the symbol to modify.
/// Both modes share the schematic editor's pin form, with the boxes that give a property to every
/// pin and the two display flags of the symbol.
class TDlg01 : public BasicDialog<SymbolHost> {
public:
    /// Modifies the symbol's pin of that index.
    TDlg01(SymbolHost& host, int pin, int FocusInitial = 0);
    /// Chooses the pin to place, from the tool's model; the controls start as last used.
    TDlg01(SymbolHost& host, const TBroche& model, int FocusInitial = 0);

    /// What the placing must also do to the symbol, in its own edit.
    PinWideChanges placement() const { return form_->wideChanges(); }

private:
    TDlg01(SymbolHost& host, const TBroche& pin, TDlgActionMode mode, int FocusInitial);

    void addPreview();
    void imposeOptionsFont();
    void focusOn(int FocusInitial);
    TSymbole shownSymbol() const;
    void DessinerApercu();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TDlgActionMode DlgActionMode;
    std::optional<int> index_;
    PinForm* form_;
    SymbolPreview* preview_ = nullptr;
};

/// Asks for the pin that the pin tool will place. Nothing changes yet: the tool applies
/// `PinWideChanges` in the edit that places the pin. Nothing when the user cancels.
std::optional<PinWideChanges> askPinToPlace(SymbolHost& host, const TBroche& model);

/// Modifies one pin of the symbol, and what the boxes give to the others, as one undo step.
bool modifyPin(SymbolHost& host, int pin, int FocusInitial = 0);

} // namespace quimbel::plenor
