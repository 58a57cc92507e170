/*
 * Edits the background symbols of the visible folio in place, inside an edit that stays open while
 * the dialog is shown. A slot page emits a signal, the matching action changes the folio through
 * FActuel, then showSlot updates the preview and the host redraws. OK copies the result to the
 * chosen folios and commits; before_ holds the starting symbols, for when the visible folio is not
 * among them. FActuel needs edit_, so nothing may call it after done.
 */
#include "core/editor/dialogs/folio/background/background_symbols_dialog.h"

#include "core/editor/dialogs/folio/background/background_slot_page.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/symbol/symbol_library.h"

namespace quimbel {
namespace {

QString missingBackgroundText(const TDossierFichier& path)
{
    return tr("Aperçu non disponible\n\nSymbole non trouvé: \nSous dossier: %1\nFichier: %2.xsy\n"
              "( Absent dans D1, D2, D3 ou D4 )")
        .arg(path.Dossier, path.Fichier);
}

} // namespace

// FActuel reads through edit_, so edit_ has to be declared, and thus built, ahead of before_.
TDlg166Sym::TDlg166Sym(EditorHost& host, SymbolEditor editSymbol)
    : FormDialog(host.widget(), "Dlg166Sym", tr("Symboles d'arrière-plan")), host_(host),
      editSymbol_(std::move(editSymbol)), edit_(std::in_place, host, windowTitle()),
      before_(FActuel().SymboleSupport)
{
    setWindowTitle(windowTitle() + tr(" ( Folio: %1 )").arg(TexteFolioVisible(host.document())));
    setHelpTopic("Dlg166_SymboleAP");
    const Form columns = form().row();
    pages_ = columns.pageTree("JPP");
    for (int slot = 0; slot < slotCount; ++slot)
        addSlotPage(slot);
    const Form folios = pages_->page(tr("Folio")).group(tr("Folio concerné"));
    folios.label(tr("Placer ces symboles d'arrière-plan sur :"));
    scope_ = folios.add(new FolioScope(host, *this, {.number = 300}));
    addPreview(columns.group(tr("Aperçu")));

    // Connected last, because showSlot uses the slot pages, the preview and the notice, which must
    // all exist by then.
    connect(pages_, &TJppPageControl::currentChanged, this, &TDlg166Sym::showSlot);
    showSlot();
}

void TDlg166Sym::addSlotPage(int slot)
{
    auto* page = new BackgroundSlotPage(FActuel(), slot, host_.document().words());
    slots_[slot] = pages_->page(tr("Symbole %1").arg(slot + 1)).add(page);
    // Each action is followed by the preview and a redraw of the schematic, even if the user
    // cancelled it.
    const auto on = [&](auto signal, void (TDlg166Sym::*action)(int)) {
        connect(page, signal, this, guarded([=, this] {
                    (this->*action)(slot);
                    showSlot();
                    host_.Rafraichir();
                }));
    };
    on(&BackgroundSlotPage::selectClicked, &TDlg166Sym::select);
    on(&BackgroundSlotPage::modifyClicked, &TDlg166Sym::modify);
    on(&BackgroundSlotPage::eraseClicked, &TDlg166Sym::erase);
    on(&BackgroundSlotPage::placementChanged, &TDlg166Sym::place);
    connect(page, &BackgroundSlotPage::visibilityChanged, this, &TDlg166Sym::showSlot);
}

void TDlg166Sym::addPreview(const Form& group)
{
    preview_ = group.add(new SymbolPreview(host_.previewOptions()), "SBP");
    constexpr QSize previewSize(200, 280);
    preview_->setMinimumSize(previewSize);
    preview_->setPreferredSize(previewSize);
    preview_->setLook({.grid = TModeGrille::mPoint,
                       .gridColor = colorOf(host_.options().Couleur, SharedColor::grid)});
    preview_->setZoom({.value = 0.9, .step = 0.2});
    hiddenNotice_ =
        group
            .label(tr("( Symbole non visible sur %1 )").arg(host_.document().words().the),
                   Tone::error)
            .named("LabNonVisible");
    hiddenNotice_->setWordWrap(true);

    const Form buttons = group.row();
    buttons.label(tr("Grille : 4 mm"), Tone::muted);
    buttons.stretch();
    buttons.iconButton("ZoomOut", "zoom-out", tr("Zoom -"), [this] { preview_->zoomBy(-1); });
    buttons.iconButton("ZoomIn", "zoom-in", tr("Zoom +"), [this] { preview_->zoomBy(1); });
}

void TDlg166Sym::select(int slot)
{
    TDlg100 chooser(this, host_.options());
    if (!chooser.run())
        return;
    TSymbole& symbol = FActuel().SymboleSupport[slot].Symbole;
    symbol = chooser.symbol();
    symbol.setFolio(FActuel().Ordre);
    // The new symbol takes the boxes as ticked on the page. Without this, loadSymbol would replace
    // the user's ticks with the chosen symbol's own.
    slots_[slot]->storeFields(symbol);
    slots_[slot]->loadSymbol(symbol);
    slots_[slot]->setSymbolVisible();
    place(slot);
}

void TDlg166Sym::modify(int slot)
{
    TSymbole symbol = FActuel().SymboleSupport[slot].Symbole;
    // The boxes are copied in first, so that the symbol editor starts from what the page shows.
    slots_[slot]->storeFields(symbol);
    symbol = editSymbol_(symbol);
    FActuel().SymboleSupport[slot].Symbole = symbol;
    slots_[slot]->loadSymbol(symbol);
}

void TDlg166Sym::erase(int slot)
{
    if (!confirm(tr("Effacer le symbole d'arrière-plan %1 ?").arg(slot + 1)))
        return;
    TSymboleSupport& support = FActuel().SymboleSupport[slot];
    support = {};
    // The reset also wiped the symbol's folio, so it is set again before the page reloads.
    support.Symbole.setFolio(FActuel().Ordre);
    slots_[slot]->load(support);
}

void TDlg166Sym::place(int slot)
{
    TSymboleSupport& support = FActuel().SymboleSupport[slot];
    // An invalid offset leaves the record alone. An empty slot still stores its settings, but has
    // no symbol to position.
    if (slots_[slot]->store(support) && !support.Symbole.IsVide())
        FActuel().PositionnerSymboleSupport(slot);
}

void TDlg166Sym::showSlot()
{
    const int slot = pages_->currentIndex();
    hiddenNotice_->hide();
    // The last page chooses folios and has no symbol: with three slots, it is index 3. The test on
    // edit_ covers a page change once the edit has ended.
    if (slot >= slotCount || !edit_)
        return preview_->setMessage({});
    // Drawn from a copy, so that the ticked boxes show in the preview without being written to the
    // folio.
    TSymbole symbol = FActuel().SymboleSupport.at(slot).Symbole;
    slots_[slot]->storeFields(symbol);
    if (symbol.Divers.Fichier.Fichier.isEmpty())
        preview_->setMessage(tr(" - Aucun symbole sélectionné - "));
    else if (!findSymbolFile(symbol.PathName()))
        preview_->setMessage(missingBackgroundText(symbol.Divers.Fichier));
    else
        preview_->setSymbol(symbol);
    // The notice needs both a symbol in the preview and an unticked "Visible" box.
    hiddenNotice_->setVisible(preview_->symbol() && !slots_[slot]->isSymbolVisible());
}

void TDlg166Sym::apply()
{
    // Picks up what was typed on the pages without having been placed yet.
    for (int slot = 0; slot < slotCount; ++slot)
        place(slot);
    // Has to be a copy taken before the restore below, which would otherwise wipe the symbols
    // about to be handed out. If folio 3 is visible and 5 to 8 are chosen, folio 3 gets before_
    // back and the other four get the edited symbols.
    const TFolio edited = FActuel();

    // The visible folio keeps what was tried on it only if it is among those chosen.
    if (!scope_->folios().contains(edited.Ordre))
        FActuel().SymboleSupport = before_;
    for (TFolio* folio : edit_->document().folios().chosen(scope_->folios())) {
        folio->CopierSymboleSupport(edited);
        refitFolio(*folio);
    }
    edit_->commitIfChanged();
}

void TDlg166Sym::done(int result)
{
    // Runs for OK and Cancel alike, and ends the edit before the base class closes the dialog.
    edit_.reset();
    FormDialog::done(result);
}

} // namespace quimbel
