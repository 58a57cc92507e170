/*
 * Recolours one background outline and, as the boxes ask, gives it the background look, recolours
 * the other backgrounds or takes it out of them. Nothing changes before apply(), which works in
 * that order on the document being edited.
 */
#include "symbol_editor/dialogs/objects/background_outline_dialog.h"

#include "core/model/symbol/operations/background.h"
#include "core/model/symbol/symbol.h"

#include <QCheckBox>

namespace quimbel::plenor {

TDlg23::TDlg23(SymbolHost& host, int index)
    : BasicDialog(host, "Dlg23", tr("Modifier un contour fermé ( Fond du symbole )")), index_(index)
{
    setHelpTopic("Dlg23_ModifierFond");
    const Form group = addGroup(tr("Fond du symbole"));
    colour_ = group.color("ColorPanel", tr("Couleur du contour fermé"))
                  .set(host.symbol().LFs.at(index).Trait.Color);
    backgroundLook_ = group.check("CBFond", tr("Forcer : Trait continu && Intérieur plein de "
                                               "même couleur"));
    allBackgrounds_ =
        group.check("CBFu", tr("Appliquer à tous les contours fermés du fond du symbole"));
    remove_ = group.check("CBRe", tr("Retirer ce contour fermé du fond du symbole"));
}

void TDlg23::apply(DocumentEdit& edit)
{
    TSymbole& symbol = edit.document().symbol();
    TZoneDessin& zone = symbol.LFs.at(index_);
    const TColor colour = colour_.value<TColor>();
    zone.Trait.Color = colour;
    zone.Trait.ColorDef = false;
    zone.Interieur.Color = colour;
    if (backgroundLook_->isChecked())
        zone.DefinirEnFondSymbole(colour);
    if (allBackgrounds_->isChecked())
        ModifierCouleurFond(symbol, colour);
    // Has to stay last: zone refers to an element of symbol.LFs, and once the outline has left
    // that list the reference may no longer be used. By then the outline already carries its new
    // colours.
    if (remove_->isChecked())
        RetirerFondSymbole(symbol, zone);
}

} // namespace quimbel::plenor
