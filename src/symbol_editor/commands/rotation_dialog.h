#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"

namespace quimbel {
}

namespace quimbel::plenor {

/// "Tourner le symbole": turns the symbol of the window by the angle typed, clockwise, about the
/// window's reference origin.
class TDlg19 : public BasicDialog<SymbolHost> {
public:
    TDlg19(SymbolHost& host, TPoint centre);

private:
    void apply(DocumentEdit& edit) override;

    TPoint centre_;
    TSaisieNombre* angle_;
};

} // namespace quimbel::plenor
