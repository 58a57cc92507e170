/*
 * Edits one pin of a placed symbol, with a live preview, and can swap chosen properties with
 * another pin of the same symbol. The pin's own controls belong to a `PinForm`, while the swap
 * page and the preview are built here. Each change of a control stores the controls, rebuilds an
 * edited copy of the symbol and shows it, leaving the document alone. OK writes that same copy
 * into the edit and then carries out the swaps.
 */
#include "core/editor/dialogs/symbol_parts/pin_dialog.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/operations/pins.h"
#include "core/render/symbol/pin_painter.h"

namespace quimbel {

namespace {

QString pinDialogTitle(const FolioDocument& document, const TSymbole& symbol, int pin)
{
    constexpr int nameValueAndFile = 6;
    return tr("Modifier une broche") + "  [ " + symbol.LBr.at(pin).TexteInfo(1) + tr(" de ") +
           TexteInfo_Symbole(document, symbol, nameValueAndFile) + " ]";
}

} // namespace

// The dialog keeps a reference to the symbol, which must outlive it. The `PinForm` is a Qt child
// of the dialog and is destroyed with it.
TDlg01::TDlg01(EditorHost& host, const TSymbole& symbol, int pin)
    : Dialog(host, "Dlg01", pinDialogTitle(host.document(), symbol, pin)), symbol_(symbol),
      index_(pin), pin_(new PinForm(*this, symbol.LBr[pin], symbol))
{
    setHelpTopic("Dlg01_PlacerBroche");
    pin_->addTextsPage();
    pin_->addShapePage();
    pin_->addPriorityPage();
    addSwapPage();
    addPreview();
    onAnyChange(this, [this] { DessinerApercu(); });
    // The first drawing gives the preview its symbol, which the overlay dereferences. It has to
    // follow `addPreview`, since `preview_` is null until then.
    DessinerApercu();
}

// Pairs each swappable property with its box in `swaps_`, so `validate` and `apply` need no list
// of their own. The values shown beside the boxes are those of the symbol as it was opened and do
// not follow edits on the other pages.
void TDlg01::addSwapPage()
{
    const Form page = addPage(tr("Permutation"));
    page.heading(tr("Permutation de 2 broches"));
    const Form sides = page.row();
    const Form items = sides.group(tr("Permuter ( Actuellement )"), 2);
    const auto offer = [&](TBroche::Item item, const QString& caption, const QString& present) {
        const QString rank = QString::number(int(item));
        swaps_.emplace_back(item, items.check("CBPer" + rank, caption));
        items.label(present).named("LabP" + rank);
    };
    const TBroche& shown = symbol_.LBr[index_];
    offer(TBroche::Item::Nom, tr("Nom"), shown.Nom);
    offer(TBroche::Item::PoliceNom, tr("Nom ( Police )"), shown.PoliceNom.Nom);
    offer(TBroche::Item::Num, tr("Numéro"), shown.Num);
    offer(TBroche::Item::PoliceNum, tr("Numéro ( Police )"), shown.PoliceNum.Nom);
    offer(TBroche::Item::Genre, tr("Dessin"), TexteGenreBroche(shown.Genre));
    offer(TBroche::Item::TypeF, tr("Type"), TexteTypeBrocheF(shown.TypeF));

    otherPin_ = sides.group(tr("Avec la broche")).list("LBBroche");
    // Rows are added in the order of the symbol's pins, so a row number is also a pin index;
    // `validate` and `apply` rely on this.
    for (const TBroche& pin : symbol_.LBr)
        otherPin_->addItem(pin.TexteInfo(1));
}

void TDlg01::addPreview()
{
    constexpr int previewHeight = 160;
    const Form row = form().row();
    preview_ = row.add(new SymbolPreview(host().previewOptions()), "SBP");
    preview_->setFixedHeight(previewHeight);
    preview_->setMinimumWidth(4 * previewHeight);
    preview_->setLook({.fields = false,
                       .crossReferences = false,
                       .grid = TModeGrille{},
                       .gridColor = colorOf(host().options().Couleur, SharedColor::grid)});
    preview_->setZoom({.value = 0.8, .step = 0.2});
    // Paints the edited pin a second time, highlighted, over the symbol. It reads the preview's
    // own copy, so it follows the edits.
    preview_->setOverlay([this](const PaintContext& context) {
        const TSymbole& shown = *preview_->symbol();
        paint(context.withInk(Ink::Highlight), shown.LBr[index_], &shown);
    });
    const Form tools = row.column();
    tools.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { preview_->zoomBy(1); });
    tools.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { preview_->zoomBy(-1); });
    tools.label(tr("Grille : 4 mm"));
}

// Puts the edited pin in place first, then applies what the "all pins" boxes ask, on a copy that
// leaves `symbol_` untouched.
TSymbole TDlg01::editedSymbol() const
{
    TSymbole symbol = symbol_;
    symbol.LBr[index_] = pin_->pin();
    pin_->applyToSymbol(symbol);
    return symbol;
}

void TDlg01::DessinerApercu()
{
    // Brings the bound values up to date with the controls; without it `editedSymbol` would return
    // the previous state.
    store();
    preview_->setSymbol(editedSymbol());
}

// The choice of another pin matters only once a swap is ticked. Then a pin must be selected, and
// it must not be the edited one.
bool TDlg01::validate()
{
    if (std::ranges::none_of(swaps_, [](const auto& swap) { return swap.second->isChecked(); }))
        return true;
    if (otherPin_->selectedItems().empty())
        return refuse(tr("Il faut sélectionner : Permuter / Avec la broche"), otherPin_);
    return otherPin_->currentRow() != index_ ||
           refuse(tr("Une broche ne peut être permuté avec elle même"), otherPin_);
}

void TDlg01::apply(DocumentEdit& edit)
{
    edit.rename(tr("Modifier une broche"));
    // The edits go in before the swaps, so a swap starts from the new values: if the name was
    // changed from "A" to "B", it is "B" that takes part in the exchange. The preview never shows
    // the swaps.
    TSymbole& symbol = edit.change(symbol_) = editedSymbol();
    for (const auto& [item, box] : swaps_) {
        if (box->isChecked())
            symbol.LBr[index_].Permuter(item, symbol.LBr[otherPin_->currentRow()]);
    }
}

} // namespace quimbel
