#pragma once

#include "core/editor/tool_windows/symbol_list_window.h"

namespace quimbel {

/// Lists the symbols of some folios: to find, modify or delete them, or drag copies of them.
class TToolSym : public SymbolListWindow {
public:
    /// The menu pops up beside the lines.
    TToolSym(EditorFrame& frame, EditorOptions& options, SymbolActions actions,
             std::vector<MenuItem> menu);

protected:
    void showSymbols(const FolioWindow* window, const Selection<const TSymbole>& listed) override;

private:
    const TSymbole* SymboleActif() const;
    void press(const QModelIndex& index, Qt::MouseButton button);
    void doubleClick();
    void drag();

    SymbolActions actions_;
    std::vector<MenuItem> menu_;
    RowView* list_;
    QToolButton* byPinCount_;
};

} // namespace quimbel
