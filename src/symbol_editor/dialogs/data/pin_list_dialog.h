#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/model/symbol/parts/pin.h"

namespace quimbel {
class TCAOGrid;
}

namespace quimbel::plenor {

/// "Editer les broches": every pin in one row, its properties as one-letter codes. The order
/// buttons and the sort work on a copy of the pins: only OK changes the symbol.
class TDlg10 : public BasicDialog<SymbolHost> {
public:
    explicit TDlg10(SymbolHost& host);

private:
    void addButtons();
    void RemplirGrille();
    /// Takes the cells into the copy; false, with the message, at a forbidden character.
    bool readGrid();
    void moveSelected(int step);
    void sortByNumber();
    void showHelpOf(int column);

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TListBro pins_;
    TCAOGrid* grid_;
    QLabel* help_;
};

/// Opens the dialog on a symbol that has pins, and says why not on one that has none.
void EditerBroches(SymbolHost& host);

} // namespace quimbel::plenor
