#pragma once

#include "cabinet_editor/dialogs/symbol/cabinet_symbol_form.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/symbol/placed_symbol_dialog.h"

namespace quimbel {
class ImagePage;
} // namespace quimbel

namespace quimbel::mokran {

/// Every property of one mounted symbol, or of a folio's support symbol.
class TDlg109 : public PlacedSymbolDialog<CabinetHost, CabinetSymbolForm> {
public:
    /// Opens on a field (1 to 8) and shows a pin, by default the one of lowest number.
    TDlg109(CabinetHost& host, const TSymbole& symbol, int IndiceChamp = -1, int IndiceBroche = -1);

private:
    void addPages(int pin) override;
    void addPreviews(const Form& column) override;
    void focusOn(int field) override;
    bool previewable() const override;

    void apply(DocumentEdit& edit) override;

    ImagePage* image_ = nullptr;
};

/// Runs that dialog; true once the cabinet has changed.
bool ModifierSymbole(CabinetHost& host, const TSymbole& symbol, int field = -1, int pin = -1);

} // namespace quimbel::mokran
