#pragma once

#include "cabinet_editor/dialogs/symbol/cabinet_symbol_form.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/symbol/symbol_subjects.h"
#include "core/editor/host/dialog.h"

namespace quimbel {
class ImagePage;
class SymbolPreview;
} // namespace quimbel

namespace quimbel::mokran {

/// Every property of one mounted symbol, or of a folio's support symbol.
class TDlg109 : public CabinetDialog {
public:
    /// Opens on a field (1 to 8) and shows a pin, by default the one of lowest number.
    TDlg109(CabinetHost& host, const TSymbole& symbol, int IndiceChamp = -1, int IndiceBroche = -1);

private:
    template <typename Page>
    Page& add(auto&&... arguments);

    void addPages(int pin);
    void addPreview(const Form& column);
    void focusOn(int field);
    void ActualiserApercu();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    CabinetSymbolForm shared_;
    SymbolSubjects subjects_;
    TJppPageControl* pageTree_ = nullptr;
    SymbolPreview* preview_ = nullptr;
    ImagePage* image_ = nullptr;
    bool refreshing_ = false;
};

/// Runs that dialog; true once the cabinet has changed.
bool ModifierSymbole(CabinetHost& host, const TSymbole& symbol, int field = -1, int pin = -1);

} // namespace quimbel::mokran
