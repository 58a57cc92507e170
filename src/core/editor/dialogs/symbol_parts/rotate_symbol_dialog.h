#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {

/// Turns a placed symbol by any angle.
class TDlg19 : public Dialog {
public:
    TDlg19(EditorHost& host, const TSymbole& symbol);

private:
    bool validate() override;
    void apply(DocumentEdit& edit) override;

    const TSymbole& symbol_;
    TSaisieNombre* angle_;
    QRadioButton* aroundCentre_;
};

} // namespace quimbel
