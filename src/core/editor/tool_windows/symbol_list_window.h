#pragma once

#include "core/editor/tool_windows/tool_window.h"
#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"

class QLabel;

namespace quimbel {

class EditorHost;
class RowView;
struct TOptionApercuHint;
class TSymbole;

/// What a program does when a tool window asks it to.
struct SymbolActions {
    using Action = std::function<void(EditorHost&, const TSymbole&)>;

    Action modify;
    Action remove;
    Action copyAttributes;
    Action showLinks;
};

/// What the windows that list symbols share: a choice of folios, an order and the search mode.
class SymbolListWindow : public ToolWindow {
protected:
    SymbolListWindow(EditorFrame& frame, EditorOptions& options, const QString& name,
                     const QString& title, bool& visible, int sortCode);

    /// Fills the views. The window is null, and there are no symbols, when no document is open.
    virtual void showSymbols(const FolioWindow* window,
                             const Selection<const TSymbole>& listed) = 0;
    /// Whether a symbol of the chosen folios is listed.
    virtual bool lists(const TSymbole&) const { return true; }

    void Init() final;

    QBoxLayout& buttonRow() const { return *buttonRow_; }
    QToolButton* addSortButton(const QString& name, const QString& iconName, const QString& hint,
                               int sortCode);
    /// Ends the row of buttons.
    void addSearchButtons();

    const TSetFolio& SetFolio() const { return folios_; }
    bool ModeRecherche() const;

    /// Lines of that view show their symbol when the pointer rests on them.
    void showHints(RowView& view, const TOptionApercuHint& wanted);
    /// Null for a line without a symbol, and while the document is being changed.
    const TSymbole* symbolAt(const QModelIndex& index) const;
    void run(const SymbolActions::Action& action, const TSymbole& symbol);
    void goTo(const TSymbole& symbol);
    void StopperListObjCligno();

private:
    void chooseFolios();
    void showSearchMode();

    TSetFolio folios_{0};
    bool ShowFolioActif = true;
    int CodeDeTri;

    QBoxLayout* buttonRow_;
    QToolButton* chooseFolios_;
    QToolButton* activeFolio_;
    QToolButton* byFolio_;
    QToolButton* byName_;
    QToolButton* search_ = nullptr;
    QToolButton* clearMarks_ = nullptr;
    QToolButton* folioText_;
    QLabel* searchBanner_;
};

/// The name that the symbol shows, which may come from a link.
QString TexteChamp1Symbole(const struct PaintOptions& painting, const TSymbole& symbol);

} // namespace quimbel
