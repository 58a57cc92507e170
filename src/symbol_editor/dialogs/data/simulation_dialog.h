#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"

namespace quimbel {
class TCAOGrid;
}

namespace quimbel::plenor {

/// "Paramètres Sorvig": the text that the symbol adds to its line of the simulator's netlist,
/// and the named parts of that text with their values.
class TDlg13 : public BasicDialog<SymbolHost> {
public:
    explicit TDlg13(SymbolHost& host);

private:
    void addRow();
    void removeLastRow();
    void followRows();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    QString chaine_;
    QLineEdit* chaineEditor_;
    TCAOGrid* grid_;
};

} // namespace quimbel::plenor
