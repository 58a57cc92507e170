#pragma once

#include "core/editor/host/editor_host.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class BackgroundSlotPage;
class FolioScope;
class SymbolPreview;

/// Chooses and places the three background symbols of the visible folio, and of others with it.
///
/// The window shows each change at once: one edit stays open for as long as the dialog does.
class TDlg166Sym : public FormDialog {
public:
    /// Opens the program's dialog on a symbol, and gives it as that dialog left it.
    using SymbolEditor = std::function<TSymbole(const TSymbole&)>;

    TDlg166Sym(EditorHost& host, SymbolEditor editSymbol);

private:
    static constexpr int slotCount = std::tuple_size_v<T3SymboleSupport>;

    void addSlotPage(int slot);
    void addPreview(const Form& group);
    TFolio& FActuel() const { return *edit_->document().FolioActif(); }

    void select(int slot);
    void modify(int slot);
    void erase(int slot);
    void place(int slot);
    void showSlot();

    void apply() override;
    void done(int result) override;

    EditorHost& host_;
    SymbolEditor editSymbol_;
    std::optional<Edit<EditorHost>> edit_;
    T3SymboleSupport before_;

    TJppPageControl* pages_;
    std::array<BackgroundSlotPage*, slotCount> slots_;
    FolioScope* scope_;
    SymbolPreview* preview_;
    QLabel* hiddenNotice_;
};

} // namespace quimbel
