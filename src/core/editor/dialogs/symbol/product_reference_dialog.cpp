/*
 * Binds two required text boxes directly to the caller's product, which must outlive the dialog,
 * and gives each its message for an empty value.
 */
#include "core/editor/dialogs/symbol/product_reference_dialog.h"

#include "core/model/symbol/parts/product_reference.h"

namespace quimbel {

TDlg28::TDlg28(QWidget* parent, TNewProduitData& product)
    : FormDialog(parent, "Dlg28", tr("Editer un produit"))
{
    setHelpTopic("Dlg28_EditerUnProduit");
    form().text("Edit1", tr("Classe")).bind(product.Classe).required(tr("La classe est vide."));
    form().text("Edit2", tr("Code")).bind(product.Code).required(tr("Le code est vide."));
}

} // namespace quimbel
