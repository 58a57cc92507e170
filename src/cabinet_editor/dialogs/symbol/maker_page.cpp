/*
 * Shows a symbol's maker references in three boxes that are given the draft's own strings, and
 * below them its products, for reading only. Everything is set up in the constructor, and the
 * product buttons do nothing but show a message.
 */
#include "cabinet_editor/dialogs/symbol/maker_page.h"

#include <QListWidget>

namespace quimbel::mokran {

namespace {

// The three maker boxes take rows 10 to 12, so the product rows start at 13. Another maker box
// would run into them.
constexpr int firstMakerRow = 10;
constexpr int productClassRow = 13;
constexpr int productCodeRow = 14;

void tellProductsAreNotEdited()
{
    AfficherMessage(tr("Dans Mokran, il est impossible de modifier les produits.\r"
                       "(Les produits sont non utilisés dans Mokran )"));
}

} // namespace

MakerPage::MakerPage(SymbolForm& shared, const Form& page, bool productBaseInUse)
    : SymbolPage(shared)
{
    TParamRefConstr& maker = draft_.RefConstr;
    const Form references = page.group(tr("Réf. constructeur"));
    // The three arrays and the numbering go in step: index 1 gives the box CB106, captioned "Réf.
    // 1", on Ref1 and history row 11.
    QString* texts[] = {&maker.Nom, &maker.Ref1, &maker.Ref2};
    const QString captions[] = {tr("Nom"), tr("Réf. 1"), tr("Réf. 2")};
    for (int index = 0; index < 3; ++index) {
        shared.makerEditors[index] =
            shared.historyCombo(references, "CB" + QString::number(105 + index), captions[index],
                                *texts[index], firstMakerRow + index);
    }
    addProducts(page.group(tr("Produit ( Base de données )")), productBaseInUse);
}

void MakerPage::addProducts(const Form& group, bool productBaseInUse)
{
    const Form base = group.row();
    // Both product boxes are disabled in every case; productBaseInUse governs only the buttons
    // below.
    base.add(
            shared_.historyCombo(base, "CB108", tr("Classe"), productClass_, productClassRow).get())
        ->setEnabled(false);
    base.add(shared_.historyCombo(base, "CB109", tr("Code"), productCode_, productCodeRow).get())
        ->setEnabled(false);
    QListWidget* products = group.list("LBProduit").transient();
    // The list is filled once, in the draft's order, and nothing here refreshes it later.
    for (const TNewProduitData& product : draft_.LPd)
        products->addItem(product.TexteInfo(1, 0));

    // Three to a row: five side by side overflow a small screen.
    const Form buttons = group.grid(3);
    const std::pair<QString, QString> actions[] = {{"Btn10", tr("Ajouter ce produit")},
                                                   {"BtnZVBSel", tr("Sélectionner")},
                                                   {"BtnZVBMod", tr("Modifier")},
                                                   {"BtnZVBEdi", tr("Editer")},
                                                   {"BtnZVBSup", tr("Supprimer")}};
    // Even when the product base is in use, the enabled buttons all lead to the same message and
    // leave the draft's products as they are.
    for (const auto& [name, caption] : actions)
        buttons.button(name, caption, tellProductsAreNotEdited).enabled(productBaseInUse);
}

} // namespace quimbel::mokran
