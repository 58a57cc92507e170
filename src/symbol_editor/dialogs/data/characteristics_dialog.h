#pragma once

#include "symbol_editor/dialogs/data/symbol_data_dialog.h"

namespace quimbel::plenor {

/// "Définir les caractéristiques": what the symbol stands for, its products and maker's
/// references, its cabinet view, its links, its comment, price and author.
class TDlg04 : public SymbolDataDialog {
public:
    /// `page` from 1 shows that page; `otherWindows` are the symbols open beside this one.
    TDlg04(SymbolHost& host, int TabSheetInitial, int otherWindows);

    /// The user asked to give the cabinet view to the other open symbols.
    bool toOtherWindows() const { return toOtherWindows_; }

private:
    void addCabinetPage(const Form& page, SymbolPreview& picture, int otherWindows);
    void addLinksPage(const Form& page);
    void addOtherPage(const Form& page);

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    bool toOtherWindows_ = false;
};

/// Whether the product base that the schematic editor's settings name can be reached.
bool productBaseReachable();

} // namespace quimbel::plenor
