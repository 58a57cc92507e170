#pragma once

#include "core/editor/tool_windows/symbol_list_window.h"

namespace quimbel {

struct CrossReferenceCommands {
    CommandTag fullList;
    std::vector<MenuItem> menu; ///< Pops up beside the lines.
};

/// Lists the masters of some folios, over a tree of their links that shows the broken ones.
class TToolRef : public SymbolListWindow {
public:
    TToolRef(EditorFrame& frame, EditorOptions& options, SymbolActions actions,
             CrossReferenceCommands commands);

protected:
    void showSymbols(const FolioWindow* window, const Selection<const TSymbole>& listed) override;
    bool lists(const TSymbole& symbol) const override;

private:
    enum class TModeVue { mvLB, mvLBTV, mbTV };

    void addButtons();
    void connectViews();
    void showView();
    void nextView();
    void showErrors(int count);
    void MenuListeRefCroise();
    void press(const QModelIndex& index, Qt::MouseButton button);
    void showMenu(const TSymbole& SActif);

    SymbolActions actions_;
    CrossReferenceCommands commands_;
    TModeVue ModeVue;
    bool TVReduit = false;
    RowView* list_;
    RowView* tree_;
    QToolButton* fold_;
    QToolButton* errors_;
};

} // namespace quimbel
