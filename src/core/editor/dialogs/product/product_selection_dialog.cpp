/*
 * Lets the user pick a product or a cable, by class and grid or by searching the whole base.
 * Choosing a class is what drives the product page: the list's signal puts that class's table in
 * the grid, and a change of selection there updates the summary and the link. The base may fail to
 * open; the dialog then still appears, with an empty class list. On OK, `validate` turns the
 * selection of the current page into the class, codes and notation that the caller reads. Closing,
 * with or without a choice, stores the columns and, as the request asks, the last product and the
 * sort order.
 */
#include "core/editor/dialogs/product/product_selection_dialog.h"

#include "core/editor/dialogs/product/product_catalogue.h"
#include "core/editor/dialogs/product/product_grid.h"
#include "core/editor/dialogs/product/product_search_page.h"
#include "core/editor/dialogs/product/stored_order.h"
#include "core/editor/products/database_messages.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/error.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace quimbel {

namespace {

QString connectionOf(const ProductRequest& request)
{
    return request.cables ? LireOptionZVCCable().ConnectionString
                          : LireOptionZVBProduit().ConnectionString;
}

/// An address for the browser, or nothing when it is not a web page.
std::optional<QUrl> webAddress(const QString& text)
{
    // `fromUserInput` completes an address typed without its scheme, and turns a local path into a
    // file address, which the next test refuses.
    const QUrl url = QUrl::fromUserInput(text.trimmed());
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return std::nullopt;
    return url;
}

/// Whether the file is a base that Dusquel opens, by its first bytes.
bool isDatabaseFile(const QString& path)
{
    constexpr QByteArrayView sqlite("SQLite format 3");
    constexpr QByteArrayView jet("Standard Jet DB");
    constexpr QByteArrayView ace("Standard ACE DB");
    constexpr int jetOffset = 4;
    QFile file(path);
    // Refuses folders and missing files as well as those that cannot be read.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // Reads 4 + 15 = 19 bytes, enough for the three marks, which are 15 bytes long each: SQLite's
    // stands at the start, the other two at offset 4. A shorter file simply matches none.
    const QByteArray head = file.read(jetOffset + jet.size());
    return head.startsWith(sqlite) || head.mid(jetOffset).startsWith(jet) ||
           head.mid(jetOffset).startsWith(ace);
}

} // namespace

// The base class reads `request` before it is moved. `connection_` is then computed from
// `request_`, so `request_` must stay declared before it.
TDlg154ZVB::TDlg154ZVB(QWidget* parent, ProductRequest request)
    : FormDialog(parent, request.cables ? "Dlg154ZVC" : "Dlg154ZVB", tr("Sélectionner un produit")),
      request_(std::move(request)), connection_(connectionOf(request_))
{
    setHelpTopic("Dlg154_SelectionnerProduit");
    // Must come before `showRequestedProduct`, which looks for this class and code.
    if (request_.DernierProduit) {
        request_.Classe = state().LireTexte("Classe_ZV");
        request_.Code = state().LireTexte("Code_ZV");
    }
    showCaption(request_.SymboleInfo.isEmpty() ? QString() : ": " + request_.SymboleInfo);
    connectToBase();

    addFaultPanel();
    // Added first, so it is page 0, the one `locateMatch` goes back to.
    addProductPage(addPage(tr("Produit")));
    // The search page borrows the catalogue, which is null when the connection failed. A double
    // click on a match accepts the dialog, like one on a product.
    search_ = pages()->addPage(new ProductSearchPage(base_.get(), PartieDataSource(connection_),
                                                     {.locate = [this] { locateMatch(); },
                                                      .choose = [this] { accept(); }}),
                               tr("Recherche"));
    if (request_.informationPage)
        addInformationPage(addPage(tr("Information")));
    // For cables the button opens the base file itself; for products it starts the program, unless
    // it is already running.
    if (request_.cables)
        Control(addButton("BtnOuvrirMDB", "Dusquel", [this] {
            openBase();
        })).tip(tr("Lancer Dusquel"));
    else
        Control(addButton("BtnZVB", "Dusquel", [] {
            if (!ProgrammeDejaOuvert("Dusquel", true))
                ExecuterProgramme(suiteProgramPath("Dusquel"));
        })).tip(tr("Lancer Dusquel"));
    // Disabled without a base, because `refresh` uses `base_` without a test.
    Control(addButton(
                "BitBtn4", tr("Actualiser"), [this] { refresh(); }, "view-refresh"))
        .tip(tr("Actualiser les données"))
        .enabled(base_ != nullptr);
    rememberState({.controls = false, .placement = true});

    // No class is shown yet, so the grid merely stores the order. It must be set before the next
    // step, whose first table is then sorted as it is shown.
    if (request_.DernierTri)
        restoreOrder();
    // Choosing a class ends in `AfficherClasse`, which needs the base.
    if (base_)
        showRequestedProduct();
}

// Defined here, where `ProductCatalogue` is a complete type, as the `unique_ptr` needs to delete
// it; the header only declares the class.
TDlg154ZVB::~TDlg154ZVB() = default;

void TDlg154ZVB::connectToBase()
{
    try {
        // If this throws, `base_` stays null and the dialog goes on without data, after a message
        // that says where the connection is set up.
        base_ = request_.cables ? cableCatalogue(LireOptionZVCCable())
                                : productCatalogue(LireOptionZVBProduit());
    } catch (const Error& error) {
        const QString where = request_.cables ? tr("Générer le carnet de câble / Onglet Trabel.")
                                              : tr("Générer la nomenclature / Onglet Dusquel.");
        const QString failed = request_.cables
                                   ? tr("La connection avec la base de donnée à échouée.")
                                   : tr("La connection avec la base de données à échouée.");
        AfficherMessage(failed +
                        tr("\r\r( Erreur: %1 )\r\rPour configurer cette connexion: Menu "
                           "Optimisation / \r")
                            .arg(error.message()) +
                        where);
    }
}

void TDlg154ZVB::addFaultPanel()
{
    const Form panel = form().row();
    fault_ = panel.banner({}, Tone::error).named("LabFat1");
    fault_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panel.button("BitBtn6", tr("&Fermer la fenêtre"), [this] { reject(); });
    // `faultPanel_` is assigned after this line, but the lambda reads it through `this` when
    // clicked, so the order does no harm.
    panel.button("BitBtn7", tr("Fermer ( ce message )"), [this] { faultPanel_->hide(); });
    faultPanel_ = panel;
    faultPanel_->setObjectName("PanFatale");
    faultPanel_->hide();
}

void TDlg154ZVB::addInformationPage(const Form& page)
{
    // Shows the connection with its passwords masked; the group below gives just the data source.
    const Form connection = page.group(tr("Chaine de connexion ( à la base de donnée )"));
    // The settings file may hold the base's password: it is never shown.
    connection.memo("Memo1", {}, {.readOnly = true})->setPlainText(maskPasswords(connection_));
    page.group(tr("Base de donnée ( Commune avec Zarvel )"))
        .label(connectionValue(connection_, {"Data Source"}))
        .named("LabI1");
    const Form setUp = page.group(tr("Configuration"));
    setUp.label(tr("La configuration de la base de donnée se fait dans Zarvel: ")).named("LabI2");
    setUp.label(tr("Menu Optimisation / Générer / Nomenclature / Onglet Dusquel: ")).named("LabI3");
    setUp.label(tr("Boutons Configurer & Sauver et fermer ce dialogue")).named("LabI4");
    page.stretch();
}

void TDlg154ZVB::addProductPage(const Form& page)
{
    constexpr int classListWidth = 170;
    constexpr QSize gridSize(420, 320);
    const Form columns = page.row();
    classes_ = columns.list("LBLClasse");
    classes_->setFixedWidth(classListWidth);
    classes_->addItems(base_ ? base_->classes() : QStringList());

    const Form products = columns.column();
    const Form head = products.row();
    head.label(tr("Classe"), Tone::muted).named("Label6");
    classLabel_ = head.heading(tr("[ Non connecté ]")).named("LabClasse");
    head.stretch();
    // `grid_` is created further down. The two column buttons read it when clicked, not now.
    if (request_.cables)
        head.button("BtnCol1", tr("Toutes les colonnes"), [this] { grid_->showAllColumns(); });
    head.button(request_.cables ? "BtnCol2" : "BtnCol", tr("Raz colonne"),
                [this] { grid_->resetColumns(); })
        .tip(tr("Réinitialiser les colonnes"));
    grid_ = products.add(
        new ProductGrid(request_.cables ? MessageEditeurExterne : MessageUtiliserDusquel),
        "SMDBGridProduit");
    grid_->setMinimumSize(gridSize);
    // Replaces the single selection that `ProductGrid` sets for itself.
    if (request_.multiple)
        grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const Form foot = products.row();
    productLabel_ = foot.label().named("LabProduit");
    productLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    productLabel_->setMinimumWidth(1); // A long text must not widen the dialog.
    link_ = foot.button("LabLienProduit", {}, [this] { openLink(); });
    link_->setFlat(true);
    link_->setCursor(Qt::PointingHandCursor);

    // Fills the summary and link for an empty selection. It reads the grid, the label and the
    // button, so these must exist by now.
    AfficherProduitCourant();
    connect(classes_, &QListWidget::currentRowChanged, this, guarded([this] { AfficherClasse(); }));
    // Tied to the selection model that exists now. The grid changes tables by resetting its one
    // model; giving it another model would create a new selection model and silently end this
    // connection.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TDlg154ZVB::AfficherProduitCourant);
    connect(grid_, &ProductGrid::doubleClicked, this, &TDlg154ZVB::accept);
}

void TDlg154ZVB::showCaption(const QString& ending)
{
    // No space stands before %2, so `ending` brings its own: ": " when the dialog opens, a leading
    // space once a product is found.
    setWindowTitle(
        tr("[%1] Sélectionner un produit pour%2").arg(NomFichierBase(connection_), ending));
}

void TDlg154ZVB::showFault(const QString& subject, const QString& fault)
{
    fault_->setText(subject + ": " + fault);
    faultPanel_->show();
}

void TDlg154ZVB::showRequestedProduct()
{
    // The order of the cases matters, because `selectClass` also shows the class, and `select`
    // then looks in that class's table. With `Initiale`, an empty class opens the first one, and
    // an unknown code passes without a fault.
    if (request_.Initiale && request_.Classe.isEmpty()) {
        classLabel_->clear();
        classes_->setCurrentRow(0);
    } else if (!selectClass(request_.Classe)) {
        showFault(request_.Classe, tr("Cette classe n'existe pas dans la base de données"));
        classLabel_->setText(fault_->text());
    } else if (grid_->select(request_.Code)) {
        // `select` has just succeeded, so the table and the current row both exist.
        showCaption(tr(" %1: Actuellement: %2 ( %3 )")
                        .arg(request_.SymboleInfo, request_.Code,
                             base_->summary(*grid_->table(), *grid_->current())));
    } else if (!request_.Initiale) {
        showFault(tr("Code: ") + request_.Code,
                  tr("Ce produit n'existe pas dans la classe ") + ClasseCourante());
    }
}

QString TDlg154ZVB::ClasseCourante() const
{
    return classes_->currentItem() ? classes_->currentItem()->text() : QString();
}

bool TDlg154ZVB::selectClass(const QString& name)
{
    // A whole-name match that ignores letter case. `value(0)` gives null when the list is empty,
    // so an unknown class leaves the current one as it is.
    QListWidgetItem* item = classes_->findItems(name, Qt::MatchFixedString).value(0);
    if (item)
        classes_->setCurrentItem(item);
    return item != nullptr;
}

void TDlg154ZVB::AfficherClasse()
{
    const QString name = ClasseCourante();
    // The grid keeps this pointer into the catalogue. No current class gives a null table, which
    // empties the grid.
    grid_->setTable(name.isEmpty() ? nullptr : &base_->table(name), base_->defaultColumns());
    // Needed as an explicit call: a model reset clears the selection without sending
    // `selectionChanged`.
    AfficherProduitCourant();
    const QString description = base_->classDescription(name);
    classLabel_->setText(description.isEmpty() ? name : name + ": " + description);
}

void TDlg154ZVB::AfficherProduitCourant()
{
    constexpr int widestLink = 260;
    const auto row = grid_->current();
    const ProductTable* table = grid_->table();
    productLabel_->setText(row ? base_->summary(*table, *row) : tr("[ Produit non sélectionné  ]"));
    const QString address = row ? base_->web(*table, *row) : QString();
    link_->setEnabled(!address.isEmpty());
    // Shortened to 260 pixels first, then each "&" is doubled, since a button takes a single one
    // as a shortcut mark. Doubling first would let the shortening measure the extra characters or
    // split a pair.
    link_->setText(
        address.isEmpty()
            ? tr("Lien non défini")
            : fontMetrics().elidedText(address, Qt::ElideRight, widestLink).replace("&", "&&"));
}

void TDlg154ZVB::openLink()
{
    const auto row = grid_->current();
    if (!row)
        return;
    // Read again from the base, as the button's text may be shortened and has its "&" doubled.
    const QString address = base_->web(*grid_->table(), *row);
    if (const auto url = webAddress(address))
        OuvrirNavigateur(url->toString());
    else
        AfficherMessage(
            tr("Lien non valide: %1\r\rSeules les adresses http et https sont ouvertes.")
                .arg(address));
}

void TDlg154ZVB::openBase()
{
    const QString path =
        NomFichierBase(connection_).isEmpty() ? QString() : PartieDataSource(connection_);
    // Takes what follows the first "=", so a path that holds another "=" stays whole: "Data
    // Source=C:\a=b.mdb" gives "C:\a=b.mdb". Without a "=" the result is empty and is refused
    // below.
    const QString file = path.section('=', 1).trimmed();
    // Checked by content before the file goes to the desktop, which opens it with whatever program
    // is tied to its type.
    if (!isDatabaseFile(file)) {
        AfficherMessage(
            tr("Fichier non trouvé, ou qui n'est pas une base de données: %1").arg(file));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void TDlg154ZVB::locateMatch()
{
    const ProductSearchPage::Match* match = search_->selectedMatch();
    if (!match)
        return;
    pages()->setCurrentIndex(0);
    // `selectClass` first puts the right table in the grid. Then the product is selected, with the
    // column where the text was found as the current cell.
    if (selectClass(match->productClass))
        grid_->select(match->code, match->column);
    grid_->setFocus();
}

void TDlg154ZVB::refresh()
{
    // Class and code are noted before the list is cleared, as losing its current row empties the
    // grid through `AfficherClasse`. Of several selected products, the first reported is the one
    // selected again.
    const QString name = ClasseCourante();
    const QString code = grid_->selectedCodes().value(0);
    base_->refresh();
    refreshPermanentBases();
    classes_->clear();
    classes_->addItems(base_->classes());
    if (selectClass(name))
        grid_->select(code);
}

void TDlg154ZVB::restoreOrder()
{
    if (const auto order = readStoredOrder(state()))
        grid_->sortBy({order->column, order->ascending});
}

bool TDlg154ZVB::validate()
{
    // The page in front decides: the search page gives a single match, the product page every
    // selected product.
    if (pages()->currentPage() == search_) {
        const ProductSearchPage::Match* match = search_->selectedMatch();
        if (!match)
            return false;
        request_.Classe = match->productClass;
        ListeProduitSelection = {match->code};
    } else {
        request_.Classe = ClasseCourante();
        ListeProduitSelection = grid_->selectedCodes();
    }
    ListeProduitSelection.removeAll(QString());
    if (ListeProduitSelection.isEmpty())
        return refuse(tr("Produit non sélectionné ( classe ou code vide )"));
    // With several products chosen, the last stands for them: its notation is read, and its code
    // may be remembered.
    request_.Code = ListeProduitSelection.last();
    // Stays empty unless the request asks for it and the code is found in the class.
    notation_.clear();
    if (request_.readNotation) {
        const ProductTable& table = base_->table(request_.Classe);
        for (int row = 0; row < int(table.rows.size()); ++row) {
            if (table.code(row).compare(request_.Code, Qt::CaseInsensitive) == 0) {
                notation_ = base_->notation(table, row);
                break;
            }
        }
    }
    return true;
}

void TDlg154ZVB::apply()
{
    // The product may be newer than what linked fields have read of the base.
    refreshPermanentBases();
}

void TDlg154ZVB::remember()
{
    // Done before `kept` is made, so that the grid's own states, which save the whole file, are
    // finished.
    grid_->saveColumns();
    DialogState kept = state();
    // Without a base nothing could be chosen, so the product remembered earlier is kept.
    if (request_.DernierProduit && base_) {
        // No validated choice means that the class now shown is remembered, rather than the one
        // requested.
        kept.EcrireTexte("Classe_ZV",
                         ListeProduitSelection.isEmpty() ? ClasseCourante() : request_.Classe);
        kept.EcrireTexte("Code_ZV", request_.Code);
    }
    // `DernierTri` governs both the restoring and the storing of the order. If no order was ever
    // set, the stored one is left alone.
    if (const auto order = grid_->order(); order && request_.DernierTri)
        writeStoredOrder(kept, {order->column, order->ascending});
}

// OK and Cancel both end here, so the columns are remembered even when no product is chosen.
void TDlg154ZVB::done(int result)
{
    remember();
    FormDialog::done(result);
}

} // namespace quimbel
