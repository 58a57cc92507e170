/*
 * Adds a closed contour to the symbol's background in the chosen colour, after deleting the
 * existing ones if asked. The checks come first, in validate, so apply runs only on a symbol whose
 * size can be computed.
 */
#include "symbol_editor/dialogs/objects/add_background_dialog.h"

#include "core/model/symbol/operations/background.h"
#include "core/model/symbol/symbol.h"

#include <QCheckBox>

namespace quimbel::plenor {

namespace {
constexpr TColor lightGrey = TColor::rgb(224, 224, 224);
} // namespace

TDlg22::TDlg22(SymbolHost& host)
    : BasicDialog(host, "Dlg22", tr("Ajouter un contour fermé ( Fond du symbole )"))
{
    setHelpTopic("Dlg22_AjouterFond");
    const Form shape = addGroup(tr("Contour fermé"));
    colour_ = shape.color("ColorPanel", tr("Couleur")).set(lightGrey);
    shape.radio("RB1", tr("Rectangle de la dimension du symbole"))->setChecked(true);

    const bool hasBackground = host.symbol().HasFond();
    const Form advanced = addGroup(tr("Avancé"));
    advanced.widget()->setEnabled(hasBackground);
    deleteOthers_ = advanced.check(
        "CBSup", tr("Supprimer tous les autres contours fermés ( Fond du symbole ) avant") +
                     QString(" ( %1 )").arg(host.symbol().LFs.size()));
}

bool TDlg22::validate()
{
    const TSymbole& symbol = host().symbol();
    // An empty symbol is refused before its size is computed, as the new contour takes its
    // dimensions from that size.
    if (symbol.IsVide() || symbol.CalculerTaille(false).isNone())
        return refuse(tr("La taille du contour fermé ne peut être calculée.\r\r( A priori, le "
                         "symbole n'est pas terminé, et/ou\rne comporte pas assez d'objet pour "
                         "définir sa taille )"));
    // The question is asked only when old contours would remain beside the new one.
    if (deleteOthers_->isChecked() || !symbol.HasFond())
        return true;
    return confirm(tr("Ce symbole comporte déjà un ou plusieurs\rcontours fermés dans son "
                      "fond.\r\rPoursuivre  ?"));
}

void TDlg22::apply(DocumentEdit& edit)
{
    TSymbole& symbol = edit.document().symbol();
    // Deleting has to come before adding, or the new contour would be removed with the others.
    if (deleteOthers_->isChecked())
        SupprimerTousFondSymbole(symbol);
    AjouterFondSymbole(symbol, colour_.value<TColor>());
}

} // namespace quimbel::plenor
