#pragma once

#include "core/editor/dialogs/symbol/placed_symbol_dialog.h"
#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// Every property of one placed symbol.
class TDlg109 : public PlacedSymbolDialog<SchematicHost, SchematicSymbolForm> {
public:
    /// Opens on a field (1 to 8, or 9 for the location) and shows a pin, by default the first.
    TDlg109(SchematicHost& host, const TSymbole& symbol, int IndiceChamp = -1,
            int IndiceBroche = -1);

private:
    void addPages(int pin) override;
    void addPreviews(const Form& column) override;
    void focusOn(int field) override;

    void apply(DocumentEdit& edit) override;

    TJppPageControl* previews_;
    SymbolPreview* cabinetPreview_;
};

/// Runs that dialog; true after OK. Inside an open Edit, the change becomes a part of it.
bool ModifierSymbole(SchematicHost& host, const TSymbole& symbol, int field = -1, int pin = -1);

} // namespace quimbel::zarvel
