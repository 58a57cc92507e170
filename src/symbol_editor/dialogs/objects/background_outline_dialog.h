#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"

class QCheckBox;

namespace quimbel::plenor {

/// Recolours one of the symbol's backgrounds, or all of them, or makes it a closed outline
/// again. OK is one undo step.
class TDlg23 : public BasicDialog<SymbolHost> {
public:
    /// `index` is in the symbol's backgrounds.
    TDlg23(SymbolHost& host, int index);

private:
    void apply(DocumentEdit& edit) override;

    int index_;
    Control<TColorPanel> colour_;
    Control<QCheckBox> backgroundLook_, allBackgrounds_, remove_;
};

} // namespace quimbel::plenor
