#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"
#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"

namespace quimbel {
class SymbolPreview;
}

namespace quimbel::plenor {

/// A dialog of the symbol's data, made of the shared symbol pages: they edit a draft, which OK
/// writes into the symbol as one undo step.
class SymbolDataDialog : public BasicDialog<SymbolHost> {
protected:
    SymbolDataDialog(SymbolHost& host, const QString& name, const QString& title,
                     const QString& historySection = {});

    template <typename Page>
    Page& add(auto&&... arguments)
    {
        subjects_.push_back(std::make_unique<Page>(shared_, arguments...));
        return static_cast<Page&>(*subjects_.back());
    }

    /// A preview of the draft, with its zoom buttons and grid label under it.
    SymbolPreview& addPreview(const Form& column, double zoom);
    /// Brings the pages and the preview in line with the controls.
    void refresh();
    /// What the dialog adds to a copy of the draft, beyond its pages.
    virtual void write(TSymbole&) const {}
    /// Whether the controls hold what the preview can show.
    virtual bool previewable() const { return true; }

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    SymbolForm shared_;

private:
    std::vector<std::unique_ptr<SymbolSubject>> subjects_;
    SymbolPreview* preview_ = nullptr;
    bool refreshing_ = false;
};

} // namespace quimbel::plenor
