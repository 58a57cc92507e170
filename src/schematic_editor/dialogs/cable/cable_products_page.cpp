/*
 * Builds the page that edits a cable's product references: the state of the cable base, two boxes
 * for typing a class and a code, the list and its buttons. The handlers that alter the list change
 * links_.draft.LPd directly, then call showProducts() to rebuild the display and links_.changed to
 * tell the owner, in that order. Row n of the list therefore stands for entry n of LPd, and
 * selected() relies on this. An empty text given to links_.changed means that no notation comes
 * with the change; only select() can pass another. Typed texts reach the history only through
 * rememberTyped().
 */
#include "schematic_editor/dialogs/cable/cable_products_page.h"

#include "core/editor/dialogs/product/product_selection_dialog.h"
#include "core/editor/products/cable_product_choice.h"
#include "core/editor/products/database_options.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/workbook/workbook.h"
#include "core/model/cable/cable_products.h"
#include "core/widgets/form/form.h"
#include "schematic_editor/dialogs/cable/typed_text_history.h"

#include <QApplication>
#include <QClipboard>

namespace quimbel::zarvel {

namespace {

// Rows of the typed-text history, counted from 1. addList() offers the same rows that
// rememberTyped() fills, so both must use these constants.
constexpr int classRow = 7;
constexpr int codeRow = 8;

/// "Editer un produit": the class and the code of one reference.
bool editReference(QWidget* parent, TNewProduitData& product)
{
    FormDialog dialog(parent, "DlgEditerProduit", tr("Editer un produit"));
    // The fields are bound to local copies, so a cancelled dialog leaves the product as it was;
    // both values are written back together after OK.
    QString productClass = product.Classe;
    QString code = product.Code;
    dialog.form().text("EditClasse", tr("Classe")).bind(productClass);
    dialog.form().text("EditCode", tr("Code")).bind(code);
    if (!dialog.run())
        return false;
    product.Classe = productClass;
    product.Code = code;
    return true;
}

} // namespace

QString cableBaseStatus(bool baseInUse)
{
    if (!baseInUse)
        return tr("Base de données non utilisée");
    // The cable options may defer to the product base: with UseMemeBaseZVB set, the connection
    // string comes from the product options and the cables' own string is ignored.
    const TOptionZVCCable cables = LireOptionZVCCable();
    const QString connection =
        cables.UseMemeBaseZVB ? LireOptionZVBProduit().ConnectionString : cables.ConnectionString;
    return NomFichierBase(connection);
}

CableProductsPage::CableProductsPage(Links links) : links_(std::move(links))
{
    // showProducts() writes to the list and the count label, so it has to come after addList(),
    // which creates them.
    addBaseStatus();
    addList();
    showProducts();
}

void CableProductsPage::addBaseStatus()
{
    const Form page(this);
    const Form status = page.row();
    status.label(tr("Base de données"), Tone::muted);
    status.label(cableBaseStatus(links_.baseInUse), links_.baseInUse ? Tone::normal : Tone::error)
        .named("LabValidation");
    status.stretch();
    if (!links_.baseInUse)
        page.banner(tr("Base de donnée non utilisée\r( Menu Optimisation / Générer / Carnet de "
                       "câble (Définition)\rOnglet Trabel pour la configuration )"))
            .named("PanLBProduit");
}

void CableProductsPage::addList()
{
    const Form page(this);
    const Form entry = page.group(tr("Produit"));
    class_ = entry.editableCombo("CB108", tr("Classe"), links_.history.row(classRow));
    code_ = entry.editableCombo("CB109", tr("Code"), links_.history.row(codeRow));
    // Both boxes start empty although their drop-down lists offer the remembered texts. An empty
    // text thus means that nothing was entered yet, which select() tests through typedTexts().
    class_->setCurrentText({});
    code_->setCurrentText({});
    for (QComboBox* box : {class_, code_})
        Control(box).transient();

    const Form listRow = page.row();
    const Form listColumn = listRow.column();
    const Form head = listColumn.row();
    head.label(tr("Liste des produits")).named("Label61");
    count_ = head.label().named("LabNbPro");
    head.stretch();
    list_ = listColumn.list("LBProduit").transient();
    // The buttons keep their room; long lines scroll.
    list_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    const Form buttons = listRow.column();
    buttons.button(
        "Btn10", tr("Ajouter"), [this] { addTyped(); }, "list-add");
    buttons.button(
        "BtnZVBSel", tr("Sélectionner"), [this] { select(); }, "edit-find");
    buttons.button("BtnZVBMod", tr("Modifier"), [this] { replace(); });
    buttons.button(
        "BitBtn18", tr("Editer"), [this] { edit(); }, "document-edit");
    buttons.button(
        "Btn11", tr("Supprimer"), [this] { removeSelected(); }, "list-remove");
    buttons.button(
        "BitBtn7", tr("Effacer"), [this] { clear(); }, "edit-clear");
    buttons.button(
        "BitBtn19", tr("Copier"), [this] { copy(); }, "edit-copy");
    buttons.button(
        "BitBtn20", tr("Exporter"), [this] { exportList(); }, "document-export");
    buttons.stretch();
    // Has to follow the last button, since findChildren() returns only those that exist by now.
    // Expanding lets each one fill the width of the column.
    for (QPushButton* button : buttons.widget()->findChildren<QPushButton*>())
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CableProductsPage::showProducts()
{
    // Rebuilding from scratch keeps the rows aligned with LPd. It also drops the current row, so a
    // selection does not survive a change.
    list_->clear();
    for (const TNewProduitData& product : links_.draft.LPd)
        list_->addItem(product.TexteInfo(1));
    count_->setText("[ " + QString::number(links_.draft.LPd.size()) + " ]");
}

void CableProductsPage::addTyped()
{
    // Both parts are required. An equal product already in the list is not looked for, so adding
    // it again gives a second line.
    if (class_->currentText().isEmpty() || code_->currentText().isEmpty()) {
        AfficherMessage(tr("La classe ou le code est vide."));
        return;
    }
    links_.draft.LPd.push_back({class_->currentText(), code_->currentText()});
    showProducts();
    links_.changed({});
}

QStringList CableProductsPage::typedTexts() const
{
    return {class_->currentText(), code_->currentText()};
}

void CableProductsPage::rememberTyped() const
{
    // Needs no test beforehand: remember() ignores an empty text and one that its row already
    // holds.
    links_.history.remember(classRow, class_->currentText());
    links_.history.remember(codeRow, code_->currentText());
}

void CableProductsPage::select()
{
    if (!cableProductChoicePossible(links_.baseInUse, links_.productBaseInUse))
        return;
    // With the shared base the chooser lists products instead of cables, and the notation is not
    // read even if links_.readNotation asks for it.
    const bool fromProducts = LireOptionZVCCable().UseMemeBaseZVB;
    // DernierProduit is true only while both boxes are empty, because only then is the joined text
    // empty: class "A" without a code already gives false.
    TDlg154ZVB chooser(this, {.SymboleInfo = links_.draft.Repere.Text,
                              .Classe = class_->currentText(),
                              .Code = code_->currentText(),
                              .Initiale = true,
                              .DernierProduit = typedTexts().join(QString()).isEmpty(),
                              .multiple = true,
                              .cables = !fromProducts,
                              .readNotation = links_.readNotation && !fromProducts});
    if (!chooser.run())
        return;
    // The codes chosen share one class: class "A" with codes "1" and "2" appends A/1 and A/2 after
    // the products already there.
    for (const QString& code : chooser.codes())
        links_.draft.LPd.push_back({chooser.Classe(), code});
    showProducts();
    // LPd is measured after the append, so the notation goes on only when the list was empty and
    // one code was chosen. One code added to two products makes three, and the notation passed is
    // empty.
    const bool single = chooser.codes().size() == 1 && links_.draft.LPd.size() == 1;
    links_.changed(single ? chooser.notation() : QString());
}

// Turns the current row into a pointer into LPd, or shows a message and returns null. Treat the
// pointer as valid only until LPd next gains or loses an entry.
TNewProduitData* CableProductsPage::selected()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= int(links_.draft.LPd.size())) {
        AfficherMessage(tr("Il faut sélectionner un produit."));
        return nullptr;
    }
    return &links_.draft.LPd[row];
}

void CableProductsPage::replace()
{
    if (!cableProductChoicePossible(links_.baseInUse, links_.productBaseInUse))
        return;
    // Tested before selected(), so that an empty list is reported as such instead of asking for a
    // selection that cannot be made.
    if (links_.draft.LPd.empty()) {
        AfficherMessage(tr("Aucun produit à modifier."));
        return;
    }
    TNewProduitData* product = selected();
    if (!product)
        return;
    TDlg154ZVB chooser(this, {.SymboleInfo = links_.draft.Repere.Text,
                              .Classe = product->Classe,
                              .Code = product->Code,
                              .cables = !LireOptionZVCCable().UseMemeBaseZVB});
    if (!chooser.run())
        return;
    // The entry is overwritten in place and keeps its position in the list. first() needs a
    // non-empty list, so an accepted chooser has to hold at least one code.
    product->Classe = chooser.Classe();
    product->Code = chooser.codes().first();
    showProducts();
    links_.changed({});
}

void CableProductsPage::edit()
{
    // The test stops at the first failure: without a selection no dialog opens, and after a
    // cancelled dialog nothing is reported. OK counts as a change even if both texts stayed the
    // same.
    if (TNewProduitData* product = selected(); product && editReference(this, *product)) {
        showProducts();
        links_.changed({});
    }
}

void CableProductsPage::removeSelected()
{
    if (selected()) {
        // selected() has just checked that the current row lies inside LPd. The erase must come
        // before showProducts(), which resets that row.
        links_.draft.LPd.erase(links_.draft.LPd.begin() + list_->currentRow());
        showProducts();
        links_.changed({});
    }
}

void CableProductsPage::clear()
{
    const int count = int(links_.draft.LPd.size());
    // An empty list returns before the question is asked; the question states how many products
    // would go.
    if (count == 0 || !confirm(tr("Effacer tous les produits ( %1 )").arg(count)))
        return;
    links_.draft.LPd.clear();
    showProducts();
    links_.changed({});
}

void CableProductsPage::copy() const
{
    QStringList lines;
    for (const TNewProduitData& product : links_.draft.LPd)
        lines << product.Classe + " / " + product.Code;
    // Gives one line per product, such as "A / 12", with a carriage return between lines and none
    // after the last.
    QApplication::clipboard()->setText(lines.join('\r'));
}

void CableProductsPage::exportList()
{
    // Static, so its value outlives the page and is shared by the pages opened later, until the
    // program ends.
    static QString lastFolder;
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet(tr("Liste des produits"));
    // No heading row is written: the first product is the first row, with the class in the first
    // column and the code in the second.
    for (const TNewProduitData& product : links_.draft.LPd)
        sheet.appendRow({{product.Classe}, {product.Code}});
    saveWorkbookAs(this, workbook, links_.draft.Repere.Text, lastFolder);
}

} // namespace quimbel::zarvel
