#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/symbol/definition/symbol_definition_dialog.h"

namespace quimbel::mokran {

/// Builds a simple cabinet symbol: its shape, a grey background and the margins of its view.
class TDlg124 : public SymbolDefinitionDialog {
public:
    TDlg124(CabinetHost& host, const TDessinDsT* drawing);

private:
    void addShapeExtras(const Form& page) override;
    void addOwnPages(TJppPageControl& tabs) override;
    bool fillsOutline() const override;
    void completeSymbol(TSymbole& symbol) override;

    Control<QCheckBox> background_;
    Control<TSaisieNombre> top_, bottom_, right_, left_;
};

/// Opens the dialog, then places its symbol: with the mouse, or instead of the drawing.
void defineCabinetSymbol(CabinetHost& host, const TDessinDsT* drawing = nullptr);

} // namespace quimbel::mokran
