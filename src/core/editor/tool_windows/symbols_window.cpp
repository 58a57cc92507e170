/*
 * Shows symbols as lines in a docked list and turns presses, double clicks, drags and the Delete
 * key on those lines into actions. showSymbols builds the rows, each holding a pointer to its
 * symbol, and the handlers get that pointer back through symbolAt, which may give null. Search
 * mode changes what the mouse does: a left press marks the symbol, a double click goes to it
 * instead of modifying it, and dragging is off.
 */
#include "core/editor/tool_windows/symbols_window.h"

#include "core/editor/library/item_drag.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/tool_windows/row_view.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/shown_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/render/paint_options.h"

#include <QBoxLayout>
#include <QToolButton>

namespace quimbel {

namespace {

QString symbolLine(const PaintOptions& painting, const TSymbole& symbol)
{
    // For a symbol shown as K1 with a visible Champ[2] of "Pump", no master or slave link and a
    // priority pin whose Num is 3, the line reads "K1 - Pump [ #P3 ]". Parts that do not apply
    // leave no gap.
    QString line = TexteChamp1Symbole(painting, symbol);
    if (symbol.Champ[2].Visible)
        line += " - " + symbol.Champ[2].Text;
    if (symbol.IsMaitreOrEsclave())
        line += " [ " + TexteLiaisonMaitreEsclave(symbol.RefCroise.Nature) + " ]";
    if (const TBroche* pin = symbol.HasBrochePrioritaire())
        line += " [ #P" + pin->Num + " ]";
    return shownText(line);
}

} // namespace

TToolSym::TToolSym(EditorFrame& frame, EditorOptions& options, SymbolActions actions,
                   std::vector<MenuItem> menu)
    : SymbolListWindow(frame, options, "ToolS", tr("Symboles"), options.ToolSymVisible, sortByName),
      actions_(std::move(actions)), menu_(std::move(menu)),
      list_(new RowView("LBToolSym", tr("Liste des symboles")))
{
    // This has to come before addSearchButtons(), which ends the row.
    byPinCount_ =
        addSortButton("SB5", "symbol-pin", tr("Trier par nombre de broches"), sortByPinCount);
    addSearchButtons();
    body().addWidget(list_);

    showHints(*list_, options.ApercuHint.ToolSym);
    list_->setDragEnabled(true);
    list_->ownKeys = {Qt::Key_Delete};
    connect(list_, &RowView::buttonPressed, this, &TToolSym::press);
    connect(list_, &RowView::doubleClicked, this, &TToolSym::doubleClick);
    connect(list_, &RowView::dragStarted, this, &TToolSym::drag);
    // The symbol is looked up when the key is pressed, so the action gets the line selected at
    // that moment, and nothing runs without one.
    connect(list_, &RowView::ownKeyPressed, this, [this] {
        if (const TSymbole* symbol = SymboleActif())
            run(actions_.remove, *symbol);
    });
}

void TToolSym::showSymbols(const FolioWindow* window, const Selection<const TSymbole>& listed)
{
    std::vector<Row> rows;
    if (window) {
        const PaintOptions painting = window->previewOptions();
        // Lines name their folio unless the choice is exactly the active one. With folio 2 active,
        // {2} gives no prefix, while {1, 2} and {3} both put one on each line.
        const bool withFolio = SetFolio() != TSetFolio{window->activeFolio()};
        for (const TSymbole* symbol : listed) {
            QString line = symbolLine(painting, *symbol);
            if (withFolio)
                line.prepend(TexteFolio(window->document(), symbol->Folio, TCodeFormatFolio::f_) +
                             " - ");
            rows.push_back({line, symbol});
        }
    }
    // Without a window the rows are empty, so this also clears lines whose pointers belonged to a
    // document no longer shown.
    list_->setRows(rows);
    byPinCount_->setEnabled(listed.size() > 1);
}

const TSymbole* TToolSym::SymboleActif() const
{
    // value(0) yields an invalid index when no line is selected, where indexing would read past
    // the end.
    return symbolAt(list_->selectionModel()->selectedRows().value(0));
}

void TToolSym::press(const QModelIndex& index, Qt::MouseButton button)
{
    // A null symbol opens the menu whichever button was pressed, so this test comes before those
    // on the button. A left press outside search mode runs no action here.
    const TSymbole* symbol = symbolAt(index);
    if (!symbol)
        popUp(menu_);
    else if (button == Qt::RightButton)
        run(actions_.copyAttributes, *symbol);
    else if (button == Qt::LeftButton && ModeRecherche())
        DocumentActif()->extension<TListCligno>().AjouterSymbole(*symbol);
}

void TToolSym::doubleClick()
{
    const TSymbole* symbol = SymboleActif();
    if (symbol && ModeRecherche())
        goTo(*symbol);
    else if (symbol)
        run(actions_.modify, *symbol);
}

void TToolSym::drag()
{
    // A left press in search mode already marks the symbol, so no drag may start from it.
    if (const TSymbole* symbol = SymboleActif(); symbol && !ModeRecherche()) {
        dragItem(*list_, {.Objet = TObjetZV::zvSymbole,
                          .Symbole = *symbol,
                          .onlyFor = &DocumentActif()->document(),
                          .origin = DragOrigin::symbolsWindow});
    }
}

} // namespace quimbel
