#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/model/symbol/parts/gate.h"

#include <optional>

namespace quimbel {
class TCAOGrid;
}

namespace quimbel::plenor {

/// "Définir les portes": for each further gate of a device, the number that each pin of the
/// first gate takes in it. Power pins take no part.
class TDlg14 : public BasicDialog<SymbolHost> {
public:
    explicit TDlg14(SymbolHost& host);

private:
    void RemplirGrille(bool withStoredGates);
    void changeGateCount(int step);
    /// The gates that the grid describes, or nothing when one of its cells is refused.
    std::optional<std::vector<TPorte>> readGates();
    bool agreesToDuplicates() const;

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    std::vector<TPorte> gates_;
    int NBPorte;
    int NbBrocheparPorte;
    QLabel* count_;
    TCAOGrid* grid_;
};

/// Opens the dialog when the symbol has between 1 and 20 pins that are not power pins; says why
/// not otherwise.
void DefinirPortes(SymbolHost& host);

} // namespace quimbel::plenor
