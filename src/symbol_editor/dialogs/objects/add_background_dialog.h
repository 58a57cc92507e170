#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"

class QCheckBox;

namespace quimbel::plenor {

/// Lays a plain rectangle the size of the symbol under the rest, as its background; OK is one
/// undo step, which also holds the deletion of the former backgrounds when it is asked for.
class TDlg22 : public BasicDialog<SymbolHost> {
public:
    explicit TDlg22(SymbolHost& host);

private:
    bool validate() override;
    void apply(DocumentEdit& edit) override;

    Control<TColorPanel> colour_;
    Control<QCheckBox> deleteOthers_;
};

} // namespace quimbel::plenor
