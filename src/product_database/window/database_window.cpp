/*
 * Builds the window's pages, owns the connection to the active base and keeps the other parts in
 * step with it. Connecter opens the base named in options_, then refills the class list, the class
 * table, the buttons and the connection text in turn; Deconnecter empties the same parts. A null
 * base_ means not connected, and the methods that refresh the window rely on that test. Settings
 * are read once at construction and written back when the window closes, along with the grid's
 * column layout.
 */
#include "product_database/window/database_window.h"

#include "core/editor/online/info_dialog.h"
#include "core/editor/online/program_actions.h"
#include "core/editor/products/database_connection.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/page_control.h"
#include "product_database/base/class_tables.h"
#include "product_database/grid/product_grid_layout.h"
#include "product_database/grid/table_model.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>

namespace quimbel::dusquel {

namespace {

constexpr int productDatabaseVideo = 13;
// Tab positions follow the order of the page calls in the constructor: product 0, class 1, search
// 2, configuration 3, advanced 4. Moving or inserting a tab means changing these numbers.
constexpr int configurationPage = 3;
constexpr int advancedPage = 4;

} // namespace

// The order matters: options_ is loaded before the pages that show its values, and Connecter comes
// last because it writes to widgets on several pages.
TChild::TChild(const TVersionLogiciel& version) : ProgramWindow("Child")
{
    setWindowTitle("Dusquel");
    // The action reads pages_ when it is triggered, so it may be set up before the tabs exist.
    setActions(programWindowActions(this, {TTypeCAO::caoZV}, productDatabaseVideo, 1,
                                    [this] { pages_->setCurrentIndex(configurationPage); }));
    setHelpTopic({});
    options_ = LireOptionZVBProduit();
    otherConnection_ = options_.ConnectionString;
    const Form content = this->content();
    readOnlyHint_ = content.banner(tr("base Access en lecture seule : transformer en base SQLite"));
    readOnlyHint_->setObjectName("LabLectureSeule");
    readOnlyHint_->hide();
    pages_ = content.tabs("Jpp");
    buildProductPage(pages_->page(tr(" Produit ")));
    productPage_ = pages_->widget(0);
    buildClassPage(pages_->page(tr(" Classe ")));
    buildSearchPage(pages_->page(tr("Recherche")));
    buildConfigurationPage(pages_->page(tr("Configuration")));
    buildAdvancedPage(pages_->page(tr("Avancé")));
    // The page is built in every case and only hidden, so its controls exist and the tab numbers
    // stay the same.
    pages_->setPageVisible(pages_->widget(advancedPage), version.Beta);
    Connecter();
}

TChild::~TChild() = default;

void TChild::closeEvent(QCloseEvent* event)
{
    options_.NomTableClasse = classTableName_->text();
    EcrireOptionZVBProduit(options_);
    // An empty layout means no product grid was ever filled, so there is nothing to save and the
    // stored columns remain.
    if (!gridLayout_.empty()) {
        // With no columns loaded the grid has no layout to read, so the last known one is saved
        // instead.
        if (products_->columnCount() > 0)
            gridLayout_ = layoutOf(*productGrid_, *products_);
        SauverColonnes(gridLayout_);
    }
    ProgramWindow::closeEvent(event);
}

void TChild::Connecter()
{
    // The old base is released first; if opening fails, base_ stays null and the failure branch
    // below takes over.
    base_.reset();
    try {
        base_ = openDatabase(options_.ConnectionString);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
    }
    if (base_ && BaseAncienne(*base_)) {
        // A writable old base is dropped after this message and so ends in the failure branch. A
        // read-only one stays connected.
        AfficherMessage(SourceDonneesConnexion({options_.ConnectionString, nullptr}) + ": \r\r" +
                        tr("Ce fichier MDB semble ancien et ne comporte pas\r"
                           "de colonne VUE_ARMOIRE dans ses tables.\r\r"
                           "Cette colonne est introduire depuis la version 1.2\r"
                           "de Zarvel, pour le logiciel Mokran.\r\r"
                           "Vous devez donc transformer ce fichier MDB:\r"
                           "Onglet Configuration, bouton Ouvrir && Transformer,\r"
                           "pour ajouter automatiquement cette colonne à\r"
                           "toutes les tables de la base."));
        // A base that cannot be written is only browsed, and the warning already says what to do.
        if (base_->writable())
            base_.reset();
    }
    if (!base_) {
        // Also empties the lists and the caption that still show the previous base.
        Deconnecter();
        AfficherMessage(tr("La connexion avec la base de donnée à échouée."));
        return;
    }
    setWindowTitle("Dusquel [" + NomFichierBase(options_.ConnectionString) + "]");
    // Removes the not connected text, or the caption of a class from the previous base.
    classCaption_->clear();
    LireTables();
    refreshClasses();
    ActualiserBoutons();
    AfficherInformation();
}

// Can be called when already disconnected, as Connecter does after a failed opening.
void TChild::Deconnecter()
{
    base_.reset();
    classes_.clear();
    currentClass_.clear();
    classList_->clear();
    products_->clear();
    classTable_->clear();
    classCaption_->setText(tr("[ non connecté ]"));
    setWindowTitle("Dusquel");
    ActualiserBoutons();
    AfficherInformation();
}

void TChild::configure()
{
    DatabaseConnection connection{options_.ConnectionString, nullptr};
    // The choice comes back through the saved settings, not through the local connection.
    // Connecter runs even after a cancel, which reopens the current base.
    if (ChoisirConnexionProduit(this, connection))
        options_ = LireOptionZVBProduit();
    Connecter();
}

void TChild::LireTables()
{
    classes_ = base_ ? classesOf(base_->tables()) : QStringList();
    classList_->clear();
    classList_->addItems(classes_);
    // MatchFixedString compares whole names without regard to case. Setting the current item does
    // not emit itemClicked, so this highlights the class without loading its products.
    if (const auto items = classList_->findItems(currentClass_, Qt::MatchFixedString);
        !items.isEmpty())
        classList_->setCurrentItem(items.front());
}

// Must be called after each change of base_ or currentClass_. With a read-only base and a chosen
// class, the hint and both exports are available while every editing control is off.
void TChild::ActualiserBoutons()
{
    const bool connected = base_ != nullptr;
    const bool editable = connected && base_->writable();
    readOnlyHint_->setVisible(connected && !editable);
    for (QWidget* control : editingControls_)
        control->setEnabled(editable);
    newProduct_->setEnabled(editable && !currentClass_.isEmpty());
    editProduct_->setEnabled(editable && !currentClass_.isEmpty());
    deleteProduct_->setEnabled(editable && !currentClass_.isEmpty());
    exportProducts_->setEnabled(connected && !currentClass_.isEmpty());
    exportClasses_->setEnabled(connected);
}

void TChild::AfficherInformation()
{
    QStringList lines{tr("Chaîne de connexion: ")};
    // Passwords are masked before the string is split into the lines shown.
    lines << connectionParts(maskPasswords(options_.ConnectionString));
    connectionMemo_->setPlainText(lines.join(u'\n'));
}

} // namespace quimbel::dusquel
