#pragma once

#include "symbol_editor/dialogs/data/symbol_data_dialog.h"

namespace quimbel::plenor {

/// "Définir les champs": the eight fields and the designator, with a preview of the symbol.
class TDlg02 : public SymbolDataDialog {
public:
    /// Opens on a field, 1 to 8, or 9 for the designator.
    TDlg02(SymbolHost& host, int ChampInitial = 1);

private:
    void addDesignator(const Form& page);
    void focusOn(int field);

    void write(TSymbole& symbol) const override;
    bool previewable() const override;
    bool validate() override;

    QString designator_;
    bool sameFontAsName_ = false;
    QLineEdit* designatorEditor_;
};

} // namespace quimbel::plenor
