/*
 * Base for tool windows that list symbols of chosen folios, with sorting, folio choice and a
 * search mode. The buttons change the stored folios, sort code or flag and then call Init, which
 * rebuilds everything shown from that state. Init gathers the symbols, lets lists() filter them,
 * sorts them and hands them to showSymbols. Init also reads the search button, so addSearchButtons
 * must have run before it.
 */
#include "core/editor/tool_windows/symbol_list_window.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/hints/picture_hint.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/tool_windows/row_view.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/widgets/form/form.h"

#include <QBoxLayout>

namespace quimbel {

QString TexteChamp1Symbole(const PaintOptions& painting, const TSymbole& symbol)
{
    // A name that starts with # is replaced by the text placed for field 1 with its script
    // appended; other names are returned as they are.
    if (!symbol.Nom().startsWith('#'))
        return symbol.Nom();
    const PlacedText shown = placedField(painting, symbol, 1);
    return shown.text + shown.script;
}

SymbolListWindow::SymbolListWindow(EditorFrame& frame, EditorOptions& options, const QString& name,
                                   const QString& title, bool& visible, int sortCode)
    : ToolWindow(frame, options, name, title, visible), CodeDeTri(sortCode),
      buttonRow_(&addButtonRow())
{
    chooseFolios_ = addButton(*buttonRow_, "SB1", "document-multiple",
                              tr("Sélectionner les folios"), [this] { chooseFolios(); });
    activeFolio_ =
        addButton(*buttonRow_, "SB2", "page-simple", tr("Sélectionner le folio actif"), [this] {
            // The flag stays set, so each later Init follows the active folio until folios are
            // chosen in the dialog.
            ShowFolioActif = true;
            Init();
        });
    byName_ = addSortButton("SB4", "sort-name", tr("Trier par ordre alphabétique"), sortByName);
    byFolio_ = addSortButton("SB3", "view-sort-ascending", tr("Trier par folio"), sortByFolio);
    folioText_ = addTextButton("PanFolio", [this] { chooseFolios(); });

    searchBanner_ = Form(new QWidget(this)).banner(tr("Mode Recherche")).named("PanRech");
    body().addWidget(searchBanner_->parentWidget());
    searchBanner_->parentWidget()->hide();
}

QToolButton* SymbolListWindow::addSortButton(const QString& name, const QString& iconName,
                                             const QString& hint, int sortCode)
{
    // The code is captured by value, so each button keeps its own sort order after this call
    // returns.
    return addButton(*buttonRow_, name, iconName, hint, [this, sortCode] {
        CodeDeTri = sortCode;
        Init();
    });
}

void SymbolListWindow::addSearchButtons()
{
    buttonRow_->addStretch();
    search_ =
        addButton(*buttonRow_, "SBRech", "edit-find", tr("Activer le mode Recherche"), [this] {
            // Leaving the search mode also stops the blinking marks, since the button that clears
            // them is then disabled.
            if (!ModeRecherche())
                StopperListObjCligno();
            showSearchMode();
        });
    search_->setCheckable(true);
    clearMarks_ = addButton(*buttonRow_, "SBRechNul", "edit-clear-all",
                            tr("Désélectionner les symboles"), [this] { StopperListObjCligno(); });
}

bool SymbolListWindow::ModeRecherche() const
{
    return search_->isChecked();
}

void SymbolListWindow::showSearchMode()
{
    clearMarks_->setEnabled(ModeRecherche());
    searchBanner_->parentWidget()->setVisible(ModeRecherche());
}

void SymbolListWindow::Init()
{
    const FolioWindow* window = DocumentActif();
    widget()->setEnabled(window);
    showSearchMode();
    if (!window) {
        folioText_->setText({});
        // A null window with no symbols tells showSymbols that there is no document to show.
        showSymbols(nullptr, {});
        return;
    }

    const FolioDocument& document = window->document();
    const bool severalFolios = document.folioCount() > 1;
    // Replaces the stored choice, so a document with a single folio shows that one whatever was
    // chosen before.
    if (ShowFolioActif || !severalFolios)
        folios_ = {window->activeFolio()};
    // A choice made in a longer document, or before folios were deleted.
    while (folios_.last() >= document.folioCount() && !folios_.empty())
        folios_.remove(folios_.last());

    Selection<const TSymbole> listed = folios_.size() == 1
                                           ? document.ListS.onFolio(folios_.first())
                                           : document.ListS.GarderSelonFolio(folios_);
    // Filtered before sorting, so the sort and the enabling of buttons below deal with just the
    // symbols that will be shown.
    std::erase_if(listed, [this](const TSymbole* symbol) { return !lists(*symbol); });
    TrierSelonOrdre(listed, CodeDeTri, TTriAlpha::taAlphaN);
    showSymbols(window, listed);

    folioText_->setText(TexteSetFolio(document, folios_, FolioSetText::Visible).replace('&', "&&"));
    chooseFolios_->setEnabled(severalFolios);
    activeFolio_->setEnabled(severalFolios);
    // Sorting by folio needs both several folios and several symbols; sorting by name needs just
    // two symbols, even on one folio.
    byFolio_->setEnabled(severalFolios && listed.size() > 1);
    byName_->setEnabled(listed.size() > 1);
    // Stays enabled in search mode even when the list is empty, so that the mode can still be
    // switched off.
    search_->setEnabled(!listed.empty() || ModeRecherche());
}

// The dialog opens on the present choice, and cancelling it leaves everything as it was.
void SymbolListWindow::chooseFolios()
{
    TDlg115ZV dialog(this, *DocumentActif(), {.SetFolio = folios_});
    if (!dialog.run())
        return;
    folios_ = dialog.SetFolio();
    // Must be cleared before Init, which would otherwise overwrite the new choice with the active
    // folio.
    ShowFolioActif = false;
    Init();
}

// The hint keeps a reference to the options, not a copy: a change of size or visibility applies to
// the next hint, and the options must live as long as the view uses them.
void SymbolListWindow::showHints(RowView& view, const TOptionApercuHint& wanted)
{
    view.pictureHint = [this, &view, &wanted](const QModelIndex& index, const QRect& area) {
        const TSymbole* symbol = symbolAt(index);
        // Returning false declines the picture, so the view's plain hint shows instead.
        if (!symbol || !wanted.Visible)
            return false;
        showSymbolHint(*view.viewport(), area, *symbol, {wanted.Taille, wanted.Taille},
                       DocumentActif()->previewOptions());
        return true;
    };
}

// Gives null while idleDocument() yields nothing, even over a line that has a symbol, so callers
// need a single null test.
const TSymbole* SymbolListWindow::symbolAt(const QModelIndex& index) const
{
    return idleDocument() ? RowView::symbolAt(index) : nullptr;
}

void SymbolListWindow::run(const SymbolActions::Action& action, const TSymbole& symbol)
{
    // An empty action is skipped, because calling an empty std::function throws.
    if (action)
        attempt([&] { action(*DocumentActif(), symbol); });
}

// Brings the symbol's centre into view on its own folio, then adds it to the window's blinking
// marks; earlier marks are not cleared here.
void SymbolListWindow::goTo(const TSymbole& symbol)
{
    FolioWindow& window = *DocumentActif();
    window.showPoint(symbol.Folio, symbol.Centre());
    window.extension<TListCligno>().AjouterSymbole(symbol);
}

// Acts on the active window without testing it, so a document must be open when this is called.
void SymbolListWindow::StopperListObjCligno()
{
    DocumentActif()->extension<TListCligno>().EffacerObjetCligno();
}

} // namespace quimbel
