#include "core/editor/dialogs/product/product_selection_dialog.h"

#include "core/editor/dialogs/product/product_grid.h"
#include "core/editor/dialogs/product/product_search_page.h"
#include "core/editor/products/permanent_bases.h"
#include "core/editor/products/product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/error.h"

#include <QRegularExpression>
#include <QUrl>

namespace quimbel {

TDlg154ZVB::TDlg154ZVB(QWidget* parent, ProductRequest request)
    : FormDialog(parent, "Dlg154ZVB", tr("Sélectionner un produit")), request_(std::move(request)),
      options_(LireOptionZVBProduit())
{
    setHelpTopic("Dlg154_SelectionnerProduit");
    if (request_.DernierProduit) {
        request_.Classe = state().LireTexte("Classe_ZV");
        request_.Code = state().LireTexte("Code_ZV");
    }
    showCaption(request_.SymboleInfo.isEmpty() ? QString() : ": " + request_.SymboleInfo);
    connectToBase();

    addFaultPanel();
    addProductPage(addPage(tr("Produit")));
    search_ =
        pages()->addPage(new ProductSearchPage(
                             base_.get(), PartieDataSource(options_.ConnectionString),
                             {.locate = [this] { locateMatch(); }, .choose = [this] { accept(); }}),
                         tr("Recherche"));
    Control(addButton("BtnZVB", "Dusquel", [] {
        if (!ProgrammeDejaOuvert("Dusquel", true))
            ExecuterProgramme(suiteProgramPath("Dusquel"));
    })).tip(tr("Lancer Dusquel"));
    Control(addButton(
                "BitBtn4", tr("Actualiser"), [this] { refresh(); }, "view-refresh"))
        .tip(tr("Actualiser les données"))
        .enabled(base_ != nullptr);
    rememberState({.controls = false, .placement = true});

    if (request_.DernierTri)
        restoreOrder();
    if (base_)
        showRequestedProduct();
}

TDlg154ZVB::~TDlg154ZVB() = default;

void TDlg154ZVB::connectToBase()
{
    try {
        base_ = std::make_unique<ProductBase>(options_.ConnectionString);
    } catch (const Error& error) {
        AfficherMessage(tr("La connection avec la base de données à échouée.\r\r( Erreur: %1 )\r\r"
                           "Pour configurer cette connexion: Menu Optimisation / \r"
                           "Générer la nomenclature / Onglet Dusquel.")
                            .arg(error.message()));
    }
}

void TDlg154ZVB::addFaultPanel()
{
    const Form panel = form().row();
    fault_ = panel.banner({}, Tone::error).named("LabFat1");
    fault_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panel.button("BitBtn6", tr("&Fermer la fenêtre"), [this] { reject(); });
    panel.button("BitBtn7", tr("Fermer ( ce message )"), [this] { faultPanel_->hide(); });
    faultPanel_ = panel;
    faultPanel_->setObjectName("PanFatale");
    faultPanel_->hide();
}

void TDlg154ZVB::addProductPage(const Form& page)
{
    constexpr int classListWidth = 170;
    constexpr QSize gridSize(400, 320);
    const Form columns = page.row();
    classes_ = columns.list("LBLClasse");
    classes_->setFixedWidth(classListWidth);
    classes_->addItems(base_ ? base_->classes() : QStringList());

    const Form products = columns.column();
    const Form head = products.row();
    head.label(tr("Classe"), Tone::muted).named("Label6");
    classLabel_ = head.heading(tr("[ Non connecté ]")).named("LabClasse");
    head.stretch();
    head.button("BtnCol", tr("Raz colonne"), [this] { grid_->resetColumns(); })
        .tip(tr("Réinitialiser les colonnes"));
    grid_ = products.add(new ProductGrid, "SMDBGridProduit");
    grid_->setMinimumSize(gridSize);
    grid_->restoreColumns();
    if (request_.multiple)
        grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const Form foot = products.row();
    productLabel_ = foot.label().named("LabProduit");
    productLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    productLabel_->setMinimumWidth(1); // A long text must not widen the dialog.
    link_ = foot.button("LabLienProduit", {}, [this] { openLink(); });
    link_->setFlat(true);
    link_->setCursor(Qt::PointingHandCursor);

    AfficherProduitCourant();
    connect(classes_, &QListWidget::currentRowChanged, this, guarded([this] { AfficherClasse(); }));
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TDlg154ZVB::AfficherProduitCourant);
    connect(grid_, &ProductGrid::doubleClicked, this, &TDlg154ZVB::accept);
}

void TDlg154ZVB::showCaption(const QString& ending)
{
    setWindowTitle(tr("[%1] Sélectionner un produit pour%2")
                       .arg(NomFichierBase(options_.ConnectionString), ending));
}

void TDlg154ZVB::showFault(const QString& subject, const QString& fault)
{
    fault_->setText(subject + ": " + fault);
    faultPanel_->show();
}

void TDlg154ZVB::showRequestedProduct()
{
    if (request_.Initiale && request_.Classe.isEmpty()) {
        classLabel_->clear();
        classes_->setCurrentRow(0);
    } else if (!selectClass(request_.Classe)) {
        showFault(request_.Classe, tr("Cette classe n'existe pas dans la base de données"));
        classLabel_->setText(fault_->text());
    } else if (grid_->select(request_.Code)) {
        showCaption(tr(" %1: Actuellement: %2 ( %3 )")
                        .arg(request_.SymboleInfo, request_.Code, grid_->current()->InfoBref()));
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
    QListWidgetItem* item = classes_->findItems(name, Qt::MatchFixedString).value(0);
    if (item)
        classes_->setCurrentItem(item);
    return item != nullptr;
}

void TDlg154ZVB::AfficherClasse()
{
    const QString name = ClasseCourante();
    grid_->setProducts(name.isEmpty() ? std::vector<TProduit>() : productsOrWarning(*base_, name));
    AfficherProduitCourant();
    const QString description = base_->classDescription(options_.NomTableClasse, name);
    classLabel_->setText(description.isEmpty() ? name : name + ": " + description);
}

void TDlg154ZVB::AfficherProduitCourant()
{
    constexpr int widestLink = 260;
    const TProduit* product = grid_->current();
    productLabel_->setText(product ? product->InfoBref() : tr("[ Produit non sélectionné  ]"));
    const QString address = product ? product->Web : QString();
    link_->setEnabled(!address.isEmpty());
    link_->setText(
        address.isEmpty()
            ? tr("Lien non défini")
            : fontMetrics().elidedText(address, Qt::ElideRight, widestLink).replace("&", "&&"));
}

void TDlg154ZVB::openLink()
{
    if (const TProduit* product = grid_->current())
        OuvrirNavigateur(QUrl::fromUserInput(product->Web).toString());
}

void TDlg154ZVB::locateMatch()
{
    const ProductSearchPage::Match* match = search_->selectedMatch();
    if (!match)
        return;
    pages()->setCurrentIndex(0);
    if (selectClass(match->productClass))
        grid_->select(match->product.Code, match->column);
    grid_->setFocus();
}

void TDlg154ZVB::refresh()
{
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
    // The key holds a whole query, which is never run.
    static const QRegularExpression ending(R"(ORDER BY (\w+) (ASC|DESC)\s*$)");
    const QRegularExpressionMatch match = ending.match(state().LireTexte("Tri"));
    if (const auto column = productColumnIndex(match.captured(1)))
        grid_->sortBy({*column, match.captured(2) == "ASC"});
}

bool TDlg154ZVB::validate()
{
    if (pages()->currentPage() == search_) {
        const ProductSearchPage::Match* match = search_->selectedMatch();
        if (!match)
            return false;
        request_.Classe = match->productClass;
        ListeProduitSelection = {match->product.Code};
    } else {
        request_.Classe = ClasseCourante();
        ListeProduitSelection = grid_->selectedCodes();
    }
    ListeProduitSelection.removeAll(QString());
    if (ListeProduitSelection.isEmpty())
        return refuse(tr("Produit non sélectionné ( classe ou code vide )"));
    request_.Code = ListeProduitSelection.last();
    return true;
}

void TDlg154ZVB::apply()
{
    // The product may be newer than what linked fields have read of the base.
    refreshPermanentBases();
}

void TDlg154ZVB::remember()
{
    grid_->saveColumns();
    DialogState kept = state();
    if (request_.DernierProduit && base_) {
        kept.EcrireTexte("Classe_ZV",
                         ListeProduitSelection.isEmpty() ? ClasseCourante() : request_.Classe);
        kept.EcrireTexte("Code_ZV", request_.Code);
    }
    if (const auto order = grid_->order(); order && request_.DernierTri)
        kept.EcrireTexte("Tri", QStringLiteral("SELECT * FROM %1 ORDER BY %2 %3")
                                    .arg(ClasseCourante(), productColumnNames[order->column],
                                         order->ascending ? u"ASC" : u"DESC"));
}

void TDlg154ZVB::done(int result)
{
    remember();
    FormDialog::done(result);
}

} // namespace quimbel
