#pragma once

#include "core/editor/dialogs/symbol/symbol_subjects.h"
#include "core/editor/host/dialog.h"
#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel {
class SymbolPreview;
}

namespace quimbel::zarvel {

/// Every property of one placed symbol.
class TDlg109 : public SchematicDialog {
public:
    /// Opens on a field (1 to 8, or 9 for the location) and shows a pin, by default the first.
    TDlg109(SchematicHost& host, const TSymbole& symbol, int IndiceChamp = -1,
            int IndiceBroche = -1);

private:
    template <typename Page>
    Page& add(auto&&... arguments);

    void addPages(int pin);
    void addPreviews(const Form& column);
    void focusOn(int field);
    void ActualiserApercu();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    SchematicSymbolForm shared_;
    SymbolSubjects subjects_;
    TJppPageControl* pageTree_;
    TJppPageControl* previews_;
    SymbolPreview* preview_;
    SymbolPreview* cabinetPreview_;
    bool refreshing_ = false;
};

/// Runs that dialog; true after OK. Inside an open Edit, the change becomes a part of it.
bool ModifierSymbole(SchematicHost& host, const TSymbole& symbol, int field = -1, int pin = -1);

} // namespace quimbel::zarvel
