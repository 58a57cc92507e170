/*
 * Edits one pin through a shared form, either a pin already in the symbol or the one about to be
 * placed, and redraws a preview at each change. Both public constructors delegate to the private
 * one, which builds the pages; afterwards index_ tells the two modes apart, in the preview as in
 * apply. Modifying writes the pin into the symbol on OK, whereas placing leaves the symbol alone
 * and hands the wide changes to the caller.
 */
#include "symbol_editor/dialogs/data/pin_placement_dialog.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/style/grid_mode.h"
#include "core/render/paint_options.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/font/font_field.h"
#include "core/widgets/form/form.h"
#include "symbol_editor/options/options.h"

#include <QLineEdit>

namespace quimbel::plenor {

namespace {

/// Half the line that stands for the body of the symbol in the preview of a new pin.
constexpr int bodyHalfLength = 550;
constexpr int bodyWidth = 20;
constexpr int focusOnNumber = 2;

/// Where the pin's inner end meets the body line.
TPoint innerEndOffset(const TBroche& pin)
{
    // The preview adds this offset to the centre to set Pos: with Sens droite and Long 200 the pin
    // sits at {200, 0}, and its inner end falls on the body line at {0, 0}.
    switch (pin.Sens) {
    case TSens::haut:
        return {0, -pin.Long};
    case TSens::bas:
        return {0, pin.Long};
    case TSens::droite:
        return {pin.Long, 0};
    default:
        return {-pin.Long, 0};
    }
}

} // namespace

TDlg01::TDlg01(SymbolHost& host, int pin, int FocusInitial)
    : TDlg01(host, host.symbol().LBr.at(pin), TDlgActionMode::aModifier, FocusInitial)
{
    // Set only once the delegated constructor has returned, so the preview must be drawn after
    // this line: without the index, shownSymbol would draw the pin as a new one.
    index_ = pin;
    setWindowTitle(tr(" Modifier une broche[ ") + host.symbol().LBr[pin].TexteInfo(3) + " ]");
    DessinerApercu();
}

TDlg01::TDlg01(SymbolHost& host, const TBroche& model, int FocusInitial)
    : TDlg01(host, model, TDlgActionMode::aPlacer, FocusInitial)
{
    // Must come before the number and the fonts are set, or the remembered values would replace
    // them.
    rememberState();
    // The pin tool proposes the number after the last pin placed, not the one typed last time.
    if (auto* number = findChild<QLineEdit*>("Edit2"))
        number->setText(model.Num);
    imposeOptionsFont();
    DessinerApercu();
}

TDlg01::TDlg01(SymbolHost& host, const TBroche& pin, TDlgActionMode mode, int FocusInitial)
    : BasicDialog(host, "Dlg01", tr("Placer une broche")), DlgActionMode(mode),
      form_(new PinForm(*this, pin, host.symbol(),
                        {.shapeForAll = true,
                         .displayFlags = true,
                         .priorityGroup = tr("Zarvel ( Génération de borniers )")}))
{
    setHelpTopic("Dlg01_PlacerBroche");
    form_->addTextsPage();
    form_->addShapePage();
    form_->addPriorityPage();
    addPreview();
    onAnyChange(this, [this] { DessinerApercu(); });
    focusOn(FocusInitial);
}

void TDlg01::addPreview()
{
    constexpr int previewHeight = 160;
    const Form row = form().row();
    PaintOptions options = host().paintOptions();
    preview_ = row.add(new SymbolPreview(options), "SBP");
    preview_->setFixedHeight(previewHeight);
    preview_->setMinimumWidth(4 * previewHeight);
    preview_->setLook({.fields = false,
                       .crossReferences = false,
                       .grid = TModeGrille{},
                       .gridColor = OptionSymbole.Couleur[ColorRole::grid]});
    preview_->setZoom({.value = 0.5, .min = 0.2, .max = 5.0, .step = 0.2});
    const Form tools = row.column();
    tools.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { preview_->zoomBy(1); });
    tools.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { preview_->zoomBy(-1); });
    tools.label(tr("Grille : 4 mm")).named("LabG");
}

void TDlg01::imposeOptionsFont()
{
    if (!OptionSymbole.Imposer_PoliceBroche)
        return;
    for (const char* name : {"PPoliceNom", "PPoliceNum"}) {
        if (auto* font = findChild<TSaisiePolice*>(name))
            font->setPolice(OptionSymbole.Police_Broche);
    }
}

void TDlg01::focusOn(int FocusInitial)
{
    // 0 and 1 both lead to the name, 2 to the number; any other value leaves the focus where it
    // is.
    if (FocusInitial < 0 || FocusInitial > focusOnNumber)
        return;
    if (auto* editor = findChild<QLineEdit*>(FocusInitial == focusOnNumber ? "Edit2" : "Edit1"))
        editor->setFocus();
}

TSymbole TDlg01::shownSymbol() const
{
    TBroche pin = form_->pin();
    if (index_) {
        // Works on a copy of the whole symbol, so the preview shows the pin among the others
        // without touching the document.
        TSymbole symbol = host().symbol();
        symbol.LBr[*index_] = pin;
        form_->applyToSymbol(symbol);
        return symbol;
    }
    // A new pin leaves a short line that stands for the symbol's body.
    const TPoint centre{};
    const TPoint offset = innerEndOffset(pin);
    pin.Pos = centre + offset;
    pin.ReplacerNom();
    pin.ReplacerNum();
    // The body line is drawn across the pin: a vertical pin gets one from {-550, 0} to {550, 0}, a
    // horizontal pin one from {0, -550} to {0, 550}.
    const bool vertical = pin.isVertical();
    const TPoint half = vertical ? TPoint{bodyHalfLength, 0} : TPoint{0, bodyHalfLength};
    TSymbole symbol;
    symbol.Divers = host().symbol().Divers;
    TContour body(centre - half, centre + half, OptionSymbole.Couleur[ColorRole::outline]);
    body.Width = bodyWidth;
    symbol.LCo.push_back(body);
    symbol.LBr.push_back(pin);
    form_->applyToSymbol(symbol);
    return symbol;
}

void TDlg01::DessinerApercu()
{
    if (!preview_)
        return;
    store();
    preview_->setSymbol(shownSymbol());
}

bool TDlg01::validate()
{
    // The controls are stored first, so that the texts checked are those just typed. The name is
    // checked before the number, and the first fault refuses with its own editor.
    store();
    const TBroche& pin = form_->edited();
    for (const auto& [text, name] : {std::pair{pin.Nom, "Edit1"}, std::pair{pin.Num, "Edit2"}}) {
        if (const QString fault = forbiddenCharacterFault(text); !fault.isEmpty())
            return refuse(fault, findChild<QWidget*>(name));
    }
    return true;
}

void TDlg01::apply(DocumentEdit& edit)
{
    // Placing changes the symbol only when the pin is put down, in the tool's own edit.
    if (!index_)
        return;
    TSymbole& symbol = edit.document().symbol();
    // The pin goes in before the wide changes, as in shownSymbol, so that OK gives what the
    // preview showed.
    symbol.LBr[*index_] = form_->pin();
    form_->applyToSymbol(symbol);
}

std::optional<PinWideChanges> askPinToPlace(SymbolHost& host, const TBroche& model)
{
    TDlg01 dialog(host, model);
    if (!dialog.run())
        return std::nullopt;
    return dialog.placement();
}

bool modifyPin(SymbolHost& host, int pin, int FocusInitial)
{
    return TDlg01(host, pin, FocusInitial).run();
}

} // namespace quimbel::plenor
