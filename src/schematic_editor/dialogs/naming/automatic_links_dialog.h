#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {
class FolioScope;
}

namespace quimbel::zarvel {

/// Links the coils of some folios to the symbols that bear their names.
class TDlg169 : public Dialog {
public:
    explicit TDlg169(EditorHost& host);

private:
    void link(FolioDocument& target) const;
    void preview();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    FolioScope* scope_;
    QLabel* purpose_;
    QCheckBox* slavesOfScopeOnly_;
};

} // namespace quimbel::zarvel
