/*
 * Fills the product and class pages and handles what the user does there: choosing a class,
 * sorting, and adding, changing or deleting products and classes. A click in the class list sets
 * currentClass_, loads that table into products_ and updates the caption, the count, the web link
 * and the buttons. Edits go through a dialog or a confirmation, then to a free function working on
 * base_, and end by reloading from the base rather than patching the grid. The column layout in
 * gridLayout_ is loaded late, applied after each load and shared with the saving done at closing.
 */
#include "core/editor/online/web_links.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"
#include "product_database/dialogs/class_dialog.h"
#include "product_database/dialogs/product_dialog.h"
#include "product_database/grid/product_grid_layout.h"
#include "product_database/grid/table_model.h"
#include "product_database/window/database_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace quimbel::dusquel {

namespace {

constexpr int classListWidth = 150;
constexpr int classNameWidth = 220;

// Sets up a read-only table with single row selection. The model is attached here because callers
// connect to selectionModel() straight afterwards, and that object exists only once a model is
// set.
QTableView* addGrid(const Form& form, const QString& name, TableModel* model)
{
    auto* grid = new QTableView;
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->horizontalHeader()->setSortIndicatorShown(true);
    // Column -1 shows no sort arrow, as the rows have not been sorted yet.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    form.add(grid, name);
    return grid;
}

// Shows the product that already holds the code. It only informs; the caller has to leave without
// writing.
void warnDuplicateCode(const QString& code, const TProduit& found)
{
    AfficherMessage(code + ": " + tr("Ce code existe déjà dans cette classe") + ".\r( " +
                    tr("Le code doit être unique dans une classe") + " )\r\r" +
                    tr("Produit ayant le même code") + ": \r" + TexteProduitTrouve(found));
}

} // namespace

void TChild::buildProductPage(const Form& page)
{
    const Form body = page.row();
    const Form left = body.column();
    left.widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    left.heading(tr("Classe"));
    classList_ = left.list("LBLClasse");
    classList_->setFixedWidth(classListWidth);
    connect(classList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectionnerClasse(item->text()); });
    const Form right = body.column();
    // The grid takes whatever room the class list leaves.
    right.widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    classCaption_ = right.label(tr("[ non connecté ]"));
    // The caption contains a description read from the base. Plain text keeps Qt from treating
    // markup characters in it as formatting.
    classCaption_->setTextFormat(Qt::PlainText);
    QFont bold = classCaption_->font();
    bold.setBold(true);
    classCaption_->setFont(bold);
    products_ = new TableModel(this);
    productGrid_ = addGrid(right, "SMDBGridProduit", products_);
    connect(productGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortProducts(column); });
    // A double click reaches editProduct even while the edit button is disabled, so that method
    // makes its own checks.
    connect(productGrid_, &QTableView::doubleClicked, this, [this] { editProduct(); });
    connect(productGrid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ActualiserLien(); });
    const Form info = right.row();
    // The button text may be shortened, so the full address is kept in the tooltip and opened from
    // there.
    webLink_ = info.button("LabLienProduit", tr("Lien non défini"),
                           [this] { OuvrirLienInternet(webLink_->toolTip()); });
    webLink_->setFlat(true);
    webLink_->setStyleSheet("color: blue; text-decoration: underline");
    webLink_->setCursor(Qt::PointingHandCursor);
    webLink_->setEnabled(false);
    info.stretch();
    productCount_ = info.label("[0]");
    productCount_->setObjectName("LabNbEnr");
    // Replaces gridLayout_ as well as the columns on screen, so the default layout is also what
    // gets saved at closing.
    info.button("BtnCol", tr("Raz colonne"),
                [this] {
                    gridLayout_ = defaultProductGrid();
                    AppliquerColonnes(*productGrid_, *products_, gridLayout_);
                })
        ->setToolTip(tr("Réinitialiser les colonnes"));
    // Takes the part after the last colon of the caption. "RELAY: Power relays" gives " Power
    // relays", and a caption without a colon is used whole.
    exportProducts_ = info.button("BtnXLS1", tr("Sauver ( XLS )"), [this] {
        exportModel(*products_, classCaption_->text().section(u':', -1));
    });
    const Form buttons = right.row();
    newProduct_ = buttons.button("BtnNewProduit", tr("Nouveau produit"), [this] { newProduct(); });
    editProduct_ =
        buttons.button("BtnEditProduit", tr("Editer produit"), [this] { editProduct(); });
    deleteProduct_ =
        buttons.button("BtnDelProduit", tr("Supprimer un produit"), [this] { deleteProduct(); });
    buttons.stretch();
}

void TChild::buildClassPage(const Form& page)
{
    classTable_ = new TableModel(this);
    classGrid_ = addGrid(page, "SMDBGridClasse", classTable_);
    classGrid_->horizontalHeader()->setStretchLastSection(true);
    classGrid_->horizontalHeader()->setDefaultSectionSize(classNameWidth);
    connect(classGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortClasses(column); });
    const Form detail = page.row(tr("Description"));
    classDetail_ = detail.text("DBClaEdit2", {}, {.maxLength = 100});
    // The description field, its button and the two class buttons need a writable base but no
    // chosen product class, so the general list handles them.
    editingControls_.push_back(classDetail_);
    editingControls_.push_back(detail.button("BtnValiderClasse", tr("Valider les modifications"),
                                             [this] { renameClassDetail(); }));
    // Column 1 of the class table is the description. The field is emptied when no row is current,
    // for instance after the table is cleared.
    connect(classGrid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                classDetail_->setText(
                    index.isValid() ? classTable_->rowAt(index.row()).value(1).toString() : "");
            });
    const Form buttons = page.row();
    newClass_ = buttons.button("BtnNewClasse", tr("Nouvelle classe"), [this] { newClass(); });
    deleteClass_ =
        buttons.button("BtnDelClasse", tr("Supprimer la classe"), [this] { deleteClass(); });
    editingControls_.push_back(newClass_);
    editingControls_.push_back(deleteClass_);
    buttons.stretch();
    exportClasses_ = buttons.button("BtnXLS2", tr("Sauver ( XLS )"),
                                    [this] { exportModel(*classTable_, tr("Classe")); });
}

// Makes a class the current one and shows it, or says in red that its table does not exist. The
// name is remembered in both cases.
void TChild::SelectionnerClasse(const QString& productClass)
{
    currentClass_ = productClass;
    if (base_ && base_->findTable(productClass)) {
        const QString detail = DescriptionClasse(*base_, options_.NomTableClasse, productClass);
        // A class RELAY described as "Power relays" is shown as "RELAY: Power relays", and as
        // "RELAY" alone when it has no description.
        classCaption_->setText(productClass + (detail.isEmpty() ? QString() : ": " + detail));
        // Removes the red left by an earlier choice of a missing class.
        classCaption_->setStyleSheet({});
        refreshProducts();
    } else {
        classCaption_->setText(productClass + ": " + tr("Cette classe ( Table ) n'existe pas"));
        classCaption_->setStyleSheet("color: red");
        products_->clear();
    }
    // Needed for the missing class, which does not pass through refreshProducts and would keep the
    // previous count.
    productCount_->setText("[ " + QString::number(products_->totalRows()) + " ]");
    ActualiserBoutons();
}

// Reloads the current class from the base and brings the count, the columns and the link up to
// date. The edits call it after success and failure alike, so the grid does not show a change that
// was not stored.
void TChild::refreshProducts()
{
    try {
        // With no class chosen there is nothing to show, and nothing to report.
        if (currentClass_.isEmpty())
            products_->clear();
        else
            products_->load(base_.get(), currentClass_);
    } catch (const Error& failure) {
        // Rows of the class shown before would otherwise stay under the new caption.
        products_->clear();
        AfficherBoiteMessage(failure.message());
    }
    productCount_->setText("[ " + QString::number(products_->totalRows()) + " ]");
    // The saved columns are read the first time only; afterwards gridLayout_ in memory is used,
    // including a reset made by the user.
    if (gridLayout_.empty())
        gridLayout_ = LireColonnes();
    // Follows the load, since the layout is applied to the columns the model has now.
    AppliquerColonnes(*productGrid_, *products_, gridLayout_);
    ActualiserLien();
}

// Runs when the current row changes and after each reload. No selection and a product without an
// address both give a disabled button.
void TChild::ActualiserLien()
{
    const std::optional<TProduit> product = selectedProduct();
    const bool known = product && !product->Web.isEmpty();
    constexpr int shownLength = 40;
    const QString link = known ? product->Web : QString();
    // An address of 55 characters is shown as its first 40 followed by three dots; one of exactly
    // 40 is shown whole.
    webLink_->setText(known ? (link.size() > shownLength ? link.left(shownLength) + "..." : link)
                            : tr("Lien non défini"));
    webLink_->setToolTip(link);
    webLink_->setEnabled(known);
}

// A base without the class table gives an empty grid and no error message.
void TChild::refreshClasses()
{
    try {
        if (base_ && base_->findTable(options_.NomTableClasse))
            classTable_->load(base_.get(), options_.NomTableClasse);
        else
            classTable_->clear();
    } catch (const Error& failure) {
        classTable_->clear();
        AfficherBoiteMessage(failure.message());
    }
}

// Sorts with the present direction, then reverses it for the next click. The flag starts false, so
// the first click sorts in descending order and the second in ascending order. It is kept for the
// grid and not per column, so a click on another column also takes the reversed direction.
void TChild::sortProducts(int column)
{
    products_->sort(column, productsAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    productGrid_->horizontalHeader()->setSortIndicator(
        column, productsAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    productsAscending_ = !productsAscending_;
}

// Works like sortProducts but with a flag of its own, so the two grids do not affect each other's
// direction.
void TChild::sortClasses(int column)
{
    classTable_->sort(column, classesAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    classGrid_->horizontalHeader()->setSortIndicator(
        column, classesAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    classesAscending_ = !classesAscending_;
}

// Converts the current row by wrapping it in a table of one row with the same columns and types,
// then reading that as products. The grid sits directly on the model, so the view's row number can
// be used with rowAt. An empty result means no selection or a row that cannot be read as a
// product.
std::optional<TProduit> TChild::selectedProduct() const
{
    const QModelIndex index = productGrid_->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    DataTable one{
        products_->table().columns, products_->table().types, {products_->rowAt(index.row())}};
    try {
        return readProducts(one).front();
    } catch (const Error&) {
        return std::nullopt; // A table that is not one of products, in a base only browsed.
    }
}

// Needs a connected base, because base_ is used without a test once the dialog is accepted.
// ActualiserBoutons enables the button only for a writable base with a chosen class.
void TChild::newProduct()
{
    if (currentClass_.isEmpty()) {
        AfficherMessage(tr("Aucune classe sélectionnée."));
        return;
    }
    TProduit product;
    product.Init(OptionDossier.FormatDate);
    TDlg02 dialog(this, TModeSaisie::mNouveau, currentClass_, product, options_.ActualiserDate);
    if (!dialog.run())
        return;
    const TProduit& added = dialog.Produit();
    // The code must be unique within its class, so it is looked up before anything is written. On
    // a clash the dialog's input is dropped.
    if (const auto found = ChercherProduit(*base_, currentClass_, added.Code)) {
        warnDuplicateCode(added.Code, *found);
        return;
    }
    try {
        AjouterProduit(*base_, currentClass_, added);
    } catch (const Error& failure) {
        AfficherBoiteMessage(tr("Echec lors de de l'ajout du produit: ") + added.InfoBref() + '\r' +
                             failure.message());
    }
    refreshProducts();
    // The reload changes the rows, so the new product is found again by its code in column 0. If
    // adding it failed and no such code exists, nothing is selected.
    if (const auto row = products_->findRow(0, added.Code))
        productGrid_->selectRow(*row);
}

// The window may be showing a read-only base when this is called, so the base is tested before the
// dialog opens.
void TChild::editProduct()
{
    const std::optional<TProduit> original = selectedProduct();
    if (!original || !base_ || !base_->writable())
        return;
    TDlg02 dialog(this, TModeSaisie::mModifier, currentClass_, *original, options_.ActualiserDate);
    if (!dialog.run())
        return;
    const TProduit& edited = dialog.Produit();
    // An unchanged code would find the product itself and be refused as a duplicate. Changing only
    // the case, such as ab12 to AB12, counts as unchanged.
    if (edited.Code.compare(original->Code, Qt::CaseInsensitive) != 0) {
        if (const auto found = ChercherProduit(*base_, currentClass_, edited.Code)) {
            warnDuplicateCode(edited.Code, *found);
            return;
        }
    }
    try {
        // The original goes along with the edited product because the code may have changed and
        // the stored row still has the old one.
        ModifierProduit(*base_, currentClass_, *original, edited);
    } catch (const Error& failure) {
        AfficherBoiteMessage(tr("Echec lors de la modification du produit: ") + edited.InfoBref() +
                             '\r' + failure.message());
    }
    refreshProducts();
}

// Deletes by code within the current class, which relies on the code being unique there. Nothing
// happens without a readable selected product.
void TChild::deleteProduct()
{
    const std::optional<TProduit> product = selectedProduct();
    if (!product)
        return;
    if (!confirm(tr("Supprimer définitivement le produit suivant: ") + "\r\r" +
                 product->InfoBref(ProductSummary::detailed) + "\r\r" +
                 tr("( Suppression définitive et non réversible )") + "\r\r" + tr("Poursuivre  ?")))
        return;
    try {
        SupprimerProduit(*base_, currentClass_, product->Code);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message());
    }
    refreshProducts();
}

void TChild::newClass()
{
    TDlg01 dialog(this);
    if (!dialog.run())
        return;
    // Names are compared without case, so "relay" is refused when "RELAY" exists. classes_ comes
    // from the tables found by LireTables.
    if (classes_.contains(dialog.Nom, Qt::CaseInsensitive)) {
        AfficherMessage(dialog.Nom + ": " + tr("Cette classe existe déjà") + ".\r\r( " +
                        tr("Un nom de classe doit être unique") + " )");
        return;
    }
    try {
        CreerClasse(*base_, options_.NomTableClasse, dialog.Nom, dialog.NomDetail);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
    }
    // The class list is built from the base's tables and the class grid from the class table, so
    // both have to be read again.
    LireTables();
    refreshClasses();
}

void TChild::renameClassDetail()
{
    const QModelIndex index = classGrid_->currentIndex();
    if (!index.isValid())
        return;
    try {
        // Column 0 of the selected row identifies the class. The new description comes from the
        // text field, not from the grid.
        ModifierDescriptionClasse(*base_, options_.NomTableClasse,
                                  classTable_->rowAt(index.row()).value(0).toString(),
                                  classDetail_->text());
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
    }
    refreshClasses();
}

// Removes a class after two confirmations, the second giving the number of products that would be
// lost. The current row of the class grid decides which class is meant, not the class shown on the
// product page.
void TChild::deleteClass()
{
    const QModelIndex index = classGrid_->currentIndex();
    if (!index.isValid())
        return;
    const QVariantList& row = classTable_->rowAt(index.row());
    // Name and description are copied out of the row, so they remain usable after the model is
    // reloaded.
    const QString name = row.value(0).toString();
    const QString detail = row.value(1).toString();
    // The class table may be listed among its own entries; deleting it would take away the
    // descriptions of every class.
    if (name.compare(options_.NomTableClasse, Qt::CaseInsensitive) == 0) {
        AfficherMessage(name + ": \r\r" +
                        tr("Il est impossible de supprimer la table des classes") + ": \r" +
                        tr("Sa présence est INDISPENSABLE au bon fonctionnement de Dusquel."));
        return;
    }
    if (!confirm(tr("Supprimer définitivement la classe suivante: ") + "\r\r" + tr("Nom: ") + name +
                 '\r' + tr("Nom détaillé") + ": " + detail + "  ?"))
        return;
    // The table is read in full only after the first yes. An entry without a table counts as 0
    // products and can still be deleted.
    const int count = base_->findTable(name) ? int(base_->read(name).rows.size()) : 0;
    if (!confirm(tr("Nom: ") + name + '\r' + tr("Nom détaillé") + ": " + detail + "\r\r" +
                 tr("Cette classe ( Table ) contient") + ' ' + QString::number(count) + ' ' +
                 tr("produit(s)") + ".\r\r" +
                 tr("Sa suppression sera définitive et non réversible") + ".\r\r" +
                 tr("Poursuivre  ?")))
        return;
    // If the class is the one on the product page, that page is emptied first so that it does not
    // go on showing a deleted table.
    if (name == currentClass_) {
        currentClass_.clear();
        products_->clear();
        classCaption_->clear();
    }
    try {
        SupprimerClasse(*base_, options_.NomTableClasse, name);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
    }
    LireTables();
    refreshClasses();
    // currentClass_ may have been cleared above, and the product buttons must then be disabled.
    ActualiserBoutons();
}

} // namespace quimbel::dusquel
