/*
 * Lets the user define a symbol, then puts it on the cabinet. The constructor builds the dialog
 * and clears the margins; completeSymbol() writes the background and the margins into the symbol.
 * defineCabinetSymbol() runs the dialog and chooses between replacing the source drawing, placing
 * a symbol made from it, and placing one made from nothing.
 */
#include "cabinet_editor/dialogs/symbol/define_symbol_dialog.h"

#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "core/model/symbol/operations/background.h"
#include "core/widgets/controls/page_control.h"

namespace quimbel::mokran {

namespace {

constexpr TColor backgroundColor{0xC0C0C0};

/// Whole millimetres, kept in hundredths.
NumberOptions definitionMarginRange()
{
    return {.min = 0, .max = 1000, .value = 0};
}

SymbolDefinitionSetup cabinetSetup()
{
    return {.name = "Dlg124",
            .helpTopic = "Dlg124_DefinirSymbole",
            .shapeGroup = tr("Forme du symbole"),
            .fileGroup = tr("Sauver"),
            .placeGroup = tr("Placer une copie du symbole sur l'armoire"),
            .placeButton = "BitBtn1",
            .undoGroupApart = true,
            .names = Qt::CaseInsensitive,
            .keepSizeOfEmptyDrawing = true,
            .remembersPlacement = true};
}

} // namespace

TDlg124::TDlg124(CabinetHost& host, const TDessinDsT* drawing)
    : SymbolDefinitionDialog(host, drawing, cabinetSetup())
{
    // The four margin entries exist only once addOwnPages() has run, so the loop that clears them
    // must follow this call.
    build();
    // The margins are those of the symbol about to be built, never the remembered ones.
    for (TSaisieNombre* entry : {top_.get(), bottom_.get(), right_.get(), left_.get()})
        entry->setValeurR(0);
}

void TDlg124::addShapeExtras(const Form& page)
{
    background_ = page.group(tr("Fond du symbole")).check("CBFond", tr("Inclure un fond"), true);
}

void TDlg124::addOwnPages(TJppPageControl& tabs)
{
    const Form group = tabs.page(tr("Marge")).group(tr("Marge"), 2);
    left_ = group.millimetres("SNG", tr("Gauche"), definitionMarginRange());
    right_ = group.millimetres("SND", tr("Droite"), definitionMarginRange());
    top_ = group.millimetres("SNH", tr("Haute"), definitionMarginRange());
    bottom_ = group.millimetres("SNB", tr("Basse"), definitionMarginRange());
    group.button("BitBtn10", tr("Supprimer les 4 marges"), [this] {
        for (TSaisieNombre* entry : {top_.get(), bottom_.get(), right_.get(), left_.get()})
            entry->setValeurR(0);
    });
}

bool TDlg124::fillsOutline() const
{
    return background_->isChecked();
}

void TDlg124::completeSymbol(TSymbole& symbol)
{
    const bool withBackground = background_->isChecked();
    symbol.VueArmoire.FondVisible = withBackground;
    // Former backgrounds go first, whatever the box says: unticking it leaves none, and ticking it
    // does not pile a new one on the old.
    SupprimerTousFondSymbole(symbol);
    // A rounded shape gets no background here even with the box ticked, though FondVisible is
    // still set.
    if (withBackground && shape() != SymbolOutline::Shape::Rounded)
        AjouterFondSymbole(symbol, backgroundColor);
    // Designated initialisers must follow the order in which the members are declared, so these
    // lines cannot be rearranged freely.
    symbol.VueArmoire.Dimension.Marge = {.H = top_.value<int>(),
                                         .B = bottom_.value<int>(),
                                         .D = right_.value<int>(),
                                         .G = left_.value<int>()};
}

void defineCabinetSymbol(CabinetHost& host, const TDessinDsT* drawing)
{
    TDlg124 dialog(host, drawing);
    if (!dialog.run())
        return;
    // This branch dereferences the drawing, so replacesDrawing() may be true only if the dialog
    // was opened on one. It is tested first because the next branch would also accept that case.
    if (dialog.replacesDrawing())
        return replaceDrawingBySymbol(host, dialog.symbol(), *drawing, dialog.windowTitle());
    // With a drawing that is kept, the new symbol is placed beside it. Without one, it goes
    // through the library's placing at normal size.
    if (drawing)
        return PlacerNewSymbole(host, cabinetPlacing(host, DragOrigin::other), dialog.symbol());
    placeFromLibrary(host, dialog.symbol(), normalSize, DragOrigin::other);
}

} // namespace quimbel::mokran
