/*
 * Edits a symbol's maker references and its list of products, typed in by hand or picked from the
 * product base. The buttons change the shared draft directly and then call `refresh`; `follow`
 * brings the visible list and count back in line with the draft. Rows of the list match positions
 * in `draft_.LPd`, which is how the selected product is found. `validate` asks the user before
 * going on with incomplete products.
 */
#include "core/editor/dialogs/symbol/pages/products_page.h"

#include "core/editor/dialogs/product/product_selection_dialog.h"
#include "core/editor/dialogs/symbol/pages/cabinet_check.h"
#include "core/editor/dialogs/symbol/product_reference_dialog.h"
#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/host/canvas_host.h"
#include "core/editor/online/web_links.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/editor/products/database_messages.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/workbook/workbook.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/parts/product_owner.h"
#include "core/widgets/controls/status_label.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quimbel {

namespace {
constexpr int productBaseVideoTopic = 13;
constexpr int productBaseVideoPart = 1;
} // namespace

// `listShown` has three states: no value leaves the box out and `listShown_` false, while true or
// false creates the box with that starting value.
ProductsPage::ProductsPage(SymbolForm& shared, const CanvasHost& host, const Form& page,
                           SymbolPreview& cabinetPicture, ProductsPageOptions options)
    : SymbolPage(shared), host_(host), cabinetPicture_(cabinetPicture), options_(options),
      listShown_(options.listShown.value_or(false))
{
    addMaker(page.group(tr("Référence constructeur")));
    const Form products = page.group(tr("Liste des produits"));
    products_ = products;
    addBaseState(products);
    addNewProduct(products);
    addList(products);
}

void ProductsPage::addMaker(const Form& group)
{
    TParamRefConstr& maker = draft_.RefConstr;
    // The order is a contract: name, first reference, second reference. `fillFromLink` writes to
    // positions 1 and 2.
    shared_.makerEditors = {
        shared_.historyCombo(group, "CB105", tr("Nom"), maker.Nom, options_.history.maker),
        shared_.historyCombo(group, "CB106", tr("Réf. 1"), maker.Ref1, options_.history.reference1),
        shared_.historyCombo(group, "CB107", tr("Réf. 2"), maker.Ref2,
                             options_.history.reference2)};
    code_ = group.add(new FieldCodePanel(host_, {.suffix = "a", .namedLineFromOne = false}),
                      "PanXLSInfoA");
    code_->hide();
    const Form buttons = group.row();
    buttons.button("BtnXLSAuto1", tr("Incrémenter 3 colonnes à droite"),
                   [this] { fillFromLink(true); });
    buttons.button("BtnXLSAuto2", tr("Incrémenter 3 lignes dessous"),
                   [this] { fillFromLink(false); });
    linkButtons_ = buttons;
    // All three editors report to the same slot, so the code panel and the link buttons follow
    // whichever text was edited last, not just the name.
    for (QComboBox* editor : shared_.makerEditors)
        connect(editor, &QComboBox::editTextChanged, this, &ProductsPage::AnalyserRefConstr);
    // Sets the starting state from the name; it needs `code_` and `linkButtons_`, both assigned
    // above.
    AnalyserRefConstr(maker.Nom);
}

void ProductsPage::addBaseState(const Form& group)
{
    const QString unused = options_.unusedBase;
    const Form row = group.row();
    row.widget()->setObjectName("PanValidation");
    SetImageValide(row.label().named("ImBase"), options_.baseInUse);
    // Shows the base's file name, taken from its connection string, or the program's text for a
    // base that is not in use.
    row.label(options_.baseInUse ? NomFichierBase(LireOptionZVBProduit().ConnectionString) : unused)
        .named("LabValidation");
    row.stretch();
    row.button("BtnZVBSel", tr("Sélectionner"), [this] { addFromBase(); });
    row.button("BtnZVBMod", tr("Modifier"), [this] { replaceFromBase(); });
    if (!options_.baseInUse)
        group.banner(unused + options_.setUpHint).named("PanLBProduit");
}

void ProductsPage::addNewProduct(const Form& group)
{
    // `newClass_` and `newCode_` serve twice: `addTypedProduct` adds them as they are, and
    // `addFromBase` uses them as the starting point of its search.
    shared_.historyCombo(group, "CB108", tr("Classe"), newClass_, options_.history.productClass);
    const Form code = group.row(tr("Code"));
    shared_.historyCombo(code, "CB109", {}, newCode_, options_.history.productCode)
        ->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    code.button(
        "Btn10", tr("Ajouter"), [this] { addTypedProduct(); }, "list-add");
}

void ProductsPage::addList(const Form& group)
{
    const Form row = group.row();
    list_ = row.list("LBProduit").transient();
    const Form buttons = row.column();
    const ProductListNames& names = options_.names;
    buttons.button(names.edit, tr("Editer"), [this] { editProduct(); });
    buttons.button(names.remove, tr("Supprimer"), [this] { removeProduct(); });
    buttons.button(names.clear, tr("Effacer"), [this] { removeAllProducts(); });
    buttons
        .button(names.copy, tr("Copier"),
                [this] { QGuiApplication::clipboard()->setText(lines().join('\n')); })
        .tip(tr("Copier la liste"));
    buttons.button(names.exportList, tr("Exporter"), [this] { exportProducts(); });
    buttons.stretch();

    const Form cabinet = group.row();
    cabinet.button("BtnVueArm", tr("Vérifier la vue armoire du produit"),
                   [this] { checkCabinetView(); });
    cabinet.iconButton("BtnVueArmS", "go-next", tr("Produit suivant"),
                       [this] { checkNextCabinetView(); });
    cabinet.stretch();
    if (options_.tutorial)
        cabinet.button("BtnVid", tr("Vidéo : Dusquel"),
                       [] { OuvrirVideoTutoriel(productBaseVideoTopic, productBaseVideoPart); });

    const Form foot = group.row();
    // Tests whether the option has a value, not the value itself, so the box also appears when the
    // option holds false.
    if (options_.listShown)
        foot.check("CBProd", tr("Liste visible, affichée à 45°")).bind(listShown_);
    foot.stretch();
    count_ = foot.label({}, Tone::muted).named("LabNbPro");
}

void ProductsPage::AnalyserRefConstr(const QString& text)
{
    code_->analyse(text, nullptr);
    // Filling the references from neighbouring cells makes sense only for a spreadsheet link, so
    // the buttons stay hidden for other texts.
    linkButtons_->setVisible(isSpreadsheetLink(CodeTexteDe(text)));
}

void ProductsPage::fillFromLink(bool rightward)
{
    // Expands the link held in the name into two more, stepping by column when `rightward` is true
    // and by row otherwise. They go to the first and second reference; without a result both keep
    // their text.
    if (const auto links = DevelopperLienXLS(draft_.RefConstr.Nom, rightward, !rightward, 2)) {
        shared_.makerEditors[1]->setEditText(links->at(0));
        shared_.makerEditors[2]->setEditText(links->at(1));
    }
}

void ProductsPage::addTypedProduct()
{
    // An empty class or code is refused first; the controls of the products group are then
    // validated, and nothing is added if that fails.
    if (newClass_.isEmpty() || newCode_.isEmpty()) {
        AfficherMessage(tr("La classe ou le code est vide."));
    } else if (validateControls(products_)) {
        AjouterUnProduit(draft_, newClass_, newCode_);
        shared_.refresh();
    }
}

void ProductsPage::addFromBase()
{
    if (!options_.baseInUse)
        return MessageBaseProduitsInactive();
    TDlg154ZVB chooser(&shared_.dialog,
                       {.SymboleInfo = TexteInfo_sansGNF(draft_, 5),
                        .Classe = newClass_,
                        .Code = newCode_,
                        .Initiale = true,
                        .DernierProduit = newClass_.isEmpty() && newCode_.isEmpty(),
                        .multiple = true,
                        .informationPage = options_.baseInformation});
    if (!chooser.run())
        return;
    // Several codes can come back from one run, and each becomes a product of the one chosen
    // class.
    for (const QString& code : chooser.codes())
        AjouterUnProduit(draft_, chooser.Classe(), code);
    shared_.refresh();
}

void ProductsPage::replaceFromBase()
{
    if (!options_.baseInUse)
        return MessageBaseProduitsInactive();
    if (!draft_.HasProduit()) {
        AfficherMessage(tr("Aucun produit à modifier."));
        return;
    }
    TNewProduitData* product = selectedProduct();
    // `selectedProduct` has already told the user to select something, so no second message is
    // needed.
    if (!product)
        return;
    TDlg154ZVB chooser(&shared_.dialog, {.SymboleInfo = TexteInfo_sansGNF(draft_, 5),
                                         .Classe = product->Classe,
                                         .Code = product->Code,
                                         .informationPage = options_.baseInformation});
    if (!chooser.run())
        return;
    // `product` points into `draft_.LPd`, so the list must not grow or shrink between the
    // selection and these lines. The product is changed in place and keeps its position.
    product->Classe = chooser.Classe();
    product->Code = chooser.codes().first();
    shared_.refresh();
}

void ProductsPage::checkCabinetView()
{
    if (const TNewProduitData* product = selectedProduct()) {
        // The picture may be out of sight, so it is revealed before it is filled.
        revealControl(&cabinetPicture_);
        showProductCabinetView(cabinetPicture_, *product, options_.baseInUse);
    }
}

void ProductsPage::checkNextCabinetView()
{
    if (list_->count() == 0)
        return;
    // Wraps from the last row to the first: with three rows, row 2 leads to (2 + 1) % 3 = 0. With
    // no row selected, Qt reports -1, which also leads to row 0. The check for an empty list above
    // prevents a modulo by zero.
    list_->setCurrentRow((list_->currentRow() + 1) % list_->count());
    checkCabinetView();
}

TNewProduitData* ProductsPage::selectedProduct()
{
    // The row serves directly as an index into `LPd`. That holds because `follow` fills the list
    // from `lines`, which yields one text per product in the same order.
    if (hasProductAt(draft_, list_->currentRow()))
        return &draft_.LPd[list_->currentRow()];
    AfficherMessage(tr("Il faut sélectionner un produit."));
    return nullptr;
}

void ProductsPage::editProduct()
{
    // The pointer is tested before the dialog opens, and the refresh happens only if the dialog is
    // accepted.
    if (TNewProduitData* product = selectedProduct();
        product && TDlg28(&shared_.dialog, *product).run())
        shared_.refresh();
}

void ProductsPage::removeProduct()
{
    // Called for its check and its message: past this point the current row is a valid position
    // for the erase.
    if (!selectedProduct())
        return;
    draft_.LPd.erase(draft_.LPd.begin() + list_->currentRow());
    shared_.refresh();
}

void ProductsPage::removeAllProducts()
{
    // An empty list ends here without a question.
    if (draft_.HasProduit() &&
        confirm(tr("Effacer tous les produits ( %1 )").arg(draft_.LPd.size()))) {
        draft_.LPd.clear();
        shared_.refresh();
    }
}

void ProductsPage::exportProducts()
{
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet(tr("Liste des produits"));
    // One row per product, class first and code second, in the order of the list and without a
    // heading row.
    for (const TNewProduitData& product : draft_.LPd)
        sheet.appendRow({{.text = product.Classe}, {.text = product.Code}});
    saveWorkbookBeside(&shared_.dialog, workbook, draft_.Divers.Fichier.Fichier);
}

QStringList ProductsPage::lines() const
{
    QStringList texts;
    for (const TNewProduitData& product : draft_.LPd)
        texts << product.TexteInfo(1);
    return texts;
}

void ProductsPage::follow()
{
    count_->setText(QStringLiteral("[ %1 ]").arg(draft_.LPd.size()));
    // Stores the new lines and compares the old ones with the present state. When nothing changed
    // the widget is left alone, which keeps the selected row; refilling it each time would lose
    // the selection that editing, removing and checking depend on.
    if (std::exchange(shownLines_, lines()) == lines())
        return;
    list_->clear();
    list_->addItems(shownLines_);
}

bool ProductsPage::validate()
{
    // The question appears only if at least one product is incomplete, and the user's answer then
    // decides the result.
    return NbProduitNonCorrects(draft_) == 0 ||
           agreesToGoOn(tr("La saisie d'un produit est incomplète.\r( Onglet Autre )\r\r"
                           "La génération de la nomenclature peut en être affectée."),
                        MessageKind::Warning);
}

} // namespace quimbel
