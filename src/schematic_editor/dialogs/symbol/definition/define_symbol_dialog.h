#pragma once

#include "core/editor/dialogs/symbol/definition/symbol_definition_dialog.h"
#include "schematic_editor/dialogs/symbol/definition/pin_adding_page.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Builds a simple symbol without the symbol editor, with pins along its sides.
class TDlg179 : public SymbolDefinitionDialog {
public:
    TDlg179(SchematicHost& host, const TDessinDsT* drawing);

private:
    void addOwnPages(TJppPageControl& tabs) override;
    void completeSymbol(TSymbole& symbol) override;
    void paintPreviewOverlay(const PaintContext& context) const override;

    SchematicHost& host_;
    std::optional<PinAddingPage> pins_;
};

/// Opens the dialog, then places its symbol: with the mouse, or instead of the drawing.
void defineSymbol(SchematicHost& host, const TDessinDsT* drawing = nullptr);

} // namespace quimbel::zarvel
