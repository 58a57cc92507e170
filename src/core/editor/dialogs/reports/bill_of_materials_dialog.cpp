/*
 * Builds the dialog that generates a bill of materials and turns the state of its controls into a
 * table. The constructor creates the pages, fills the choice lists and loads the stored state;
 * after that, settings() and filter() read the controls afresh at each call, so the dialog keeps
 * no second copy of the choices. confirmGeneration() opens the product base that fillReport() uses
 * in mode mgSurSchema, while in the other modes fillReport() opens it itself. The connection is
 * shared through products_ and released after each report and when the dialog closes.
 */
#include "core/editor/dialogs/reports/bill_of_materials_dialog.h"

#include "core/editor/dialogs/reports/position_composition.h"
#include "core/editor/dialogs/reports/product_check.h"
#include "core/editor/dialogs/reports/report_base.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/panels/folio_scope_caption.h"
#include "core/editor/products/product_base.h"
#include "core/editor/products/product_base_page.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/symbol.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quimbel {
namespace {

using namespace symbol_content;

// One width for each of the ten columns, in the order of bomTitles() and bomContents; the three
// lists must keep the same length.
const std::vector<int> bomWidths{15, 30, 40, 20, 20, 20, 20, 20, 40, 20};
/// Codes 1 to 8, 10 and 11, as list positions.
const std::array<int, 10> bomContents{0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
constexpr std::array<int, 4> bomSorts{0, 11, 12, 13};

QString bomTitle()
{
    return QObject::tr("Nomenclature");
}

QStringList bomTitles()
{
    return {QObject::tr("Nom"),     QObject::tr("Valeur"),  QObject::tr("Désignation"),
            QObject::tr("Champ 4"), QObject::tr("Champ 5"), QObject::tr("Champ 6"),
            QObject::tr("Champ 7"), QObject::tr("Champ 8"), QObject::tr("Constructeur"),
            QObject::tr("Réf.")};
}

} // namespace

// The pages must exist before the lists are filled, because fillLists() reads productPage_ and
// writes to columns_. caption_ takes the window title that the base class has just set, before any
// scope is appended to it.
TDlg138::TDlg138(EditorHost& host, std::function<QString(const QString&)> linkedText)
    : GeneratorDialog(host, {.name = "Dlg138",
                             .title = tr("Générer la nomenclature"),
                             .helpTopic = "Dlg138_GenererNomenclature",
                             .layout = {.nature = TNatureObjet::noZV_Nomenclature,
                                        .kind = TTypeNatureFolioGenere::fgNomenclature,
                                        .sample = bomTitle(),
                                        .earlierChoice = true,
                                        .truncation = true,
                                        .spreadsheetLinks = true,
                                        .strictRows = tr("Imposée (strict)"),
                                        .newFolioButton = "BtnFolio3",
                                        .newFolioCaption = tr("Paramètres...")},
                             .tableName = bomTitle(),
                             .databaseSuffix = bomTitle(),
                             .previewCount = tr("Nombre de tableau Nomenclature: %1"),
                             .copyValidates = false}),
      linkedText_(std::move(linkedText)), caption_(windowTitle())
{
    T.Titre = bomTitle();
    columns_ =
        new ReportColumnsPage(host, layout(),
                              {.captions = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               .widths = bomWidths,
                               .titles = bomTitles(),
                               .quantityTitle = tr("Qte"),
                               .pageName = tr("Contenu")});
    addPage(tr("Contenu"), "view-list-details").add(columns_);
    addIgnoredPage(addPage(tr("Divers"), "view-filter"));
    addFilterPage(addPage(tr("Filtre avancé"), "view-filter"));
    addPage(tr("Avancé"), "configure").add(&layout());
    addProductPage(addPage(tr("Dusquel"), "server-database"));
    addSettingsFiles(settings_files::nomenclature());
    addActions();
    QPushButton* products = addButton(
        "BitBtnP", tr("Produits"), [this] { checkProducts(); }, "checkmark");
    products->setToolTip(tr("Vérification de la définition des classes et des codes des symboles"));
    // The check is of the product base's references: it needs the base in use.
    const auto enableProducts = [this, products] { products->setEnabled(productPage_->used()); };
    // The button follows the use box for as long as the dialog lives; the lambda copies the button
    // pointer and reaches the page through this.
    connect(productPage_->useBox(), &QCheckBox::toggled, this, enableProducts);

    // This first fill resets the lists to their default choices, so that the stored state is
    // loaded over complete lists.
    fillLists(true);
    rememberState();
    layout().load(state(), true);
    productPage_->startReminding();
    // Called by hand because the connection above reacts only to later toggles, not to the state
    // the box already has.
    enableProducts();
    // The available entries depend on whether the product base is in use, which may have changed
    // with the loaded state. Passing false refills the lists without asking for the defaults
    // again.
    fillLists(false);
    columns_->updateEnabling();
    updateCaption();
    // Later scope changes refresh the title; the call just above covers the scope as it was
    // loaded.
    connect(scope_, &FolioScope::changed, this, [this] { updateCaption(); });
}

// Defined here, where ProductBase is a complete type, since the unique_ptr member needs that to
// delete it.
TDlg138::~TDlg138() = default;

// Creates the page that decides which symbols are left out and how the rest are grouped and
// labelled. Most controls are kept in members that filter(), grouping() and settings() read later.
void TDlg138::addIgnoredPage(const Form& page)
{
    const Form ignored = page.group(tr("Ignorer"), 2);
    // Each box is stored with the filter member it controls, so filter() can copy them all in one
    // loop. A new criterion of this kind needs just one more call here and its member in
    // BillOfMaterialsFilter.
    const auto ignore = [&](const char* name, const QString& caption, bool checked,
                            bool BillOfMaterialsFilter::*member) {
        ignored_.emplace_back(ignored.check(name, caption, checked), member);
    };
    ignore("CB100_0", tr("Les symboles sans broche"), true, &BillOfMaterialsFilter::sansBroche);
    ignore("CB100_1", tr("Les symboles à 1 broche"), true, &BillOfMaterialsFilter::uneBroche);
    // The names CB100_3 and CB100_4 are looked up again in checkProducts(), so they must change in
    // both places.
    ignore("CB100_3", tr("Les symboles Bornes"), true, &BillOfMaterialsFilter::bornes);
    ignore("CB100_4", tr("Les symboles Câbles"), true, &BillOfMaterialsFilter::cables);
    ignore("CB100_5", tr("Les symboles sans ref. constructeur"), false,
           &BillOfMaterialsFilter::sansRefConstructeur);
    ignore("CB100_6", tr("Les symboles sans produit ( Dusquel )"), false,
           &BillOfMaterialsFilter::sansProduit);
    ignore("CB100_7", tr("Les symboles Entrée/Sortie"), true, &BillOfMaterialsFilter::entreeSortie);
    mastersAndSlaves_ = page.check("CB120", tr("Regrouper les maitres + esclaves"), true);

    scope_ = page.group(tr("Inclure les symboles présents sur"))
                 .add(new FolioScope(host(), *this, {.number = 500}));
    scope_->setChoice(FolioScope::Choice::all);
    setScope(scope_);

    const Form grouping = page.group(tr("Regrouper pour obtenir")).row();
    grouping.newRadioSet();
    bySymbol_ = grouping.radio("RBG1", tr("Une liste de symboles"));
    byProduct_ = grouping.radio("RBG2", tr("Une liste de produits ( Dusquel )"));
    // One of the two is checked from the start; grouping() tests byProduct_ alone and takes
    // anything else as a list of symbols.
    bySymbol_->setChecked(true);
    grouping.stretch();

    composition_ = page.group(tr("Composition")).add(new PositionComposition);
    provisional_ = page.text("EditTePro", tr("Texte provisoire"), {.value = tr("Provisoire")});

    page.group(tr("Tableau ( Nomenclature ) existant")).add(layout().earlierControls());
}

// Creates the optional filter of four criteria. Their order here is their index in
// advancedFilters_ and in the filter's advanced member, so captions and indexes must stay aligned.
void TDlg138::addFilterPage(const Form& page)
{
    const Form choice = page.group(tr("Symboles à inclure"));
    choice.newRadioSet();
    choice.radio("RBFiltreAvNon", tr("Ne pas utiliser de filtre avancé"))->setChecked(true);
    advanced_ = choice.radio("RBFiltreAvOui", tr("Inclure uniquement les symboles suivants"));
    const Form criteria = choice.indented().grid(2);
    const QString captions[] = {tr("Vue armoire / Localisation"), tr("Ref. constructeur / Nom"),
                                tr("Ref. constructeur / Ref. 1"), tr("Ref. constructeur / Ref. 2")};
    for (int criterion = 0; criterion < 4; ++criterion) {
        // Control names count from 1 while the array counts from 0: criterion 2 gets CBFiltreAv3
        // and EditFiltreAv3.
        const QString number = QString::number(criterion + 1);
        // The reference is captured by the handler below. That holds because advancedFilters_ is a
        // member array whose elements do not move while the dialog exists.
        AdvancedFilter& filter = advancedFilters_[criterion];
        filter.used =
            criteria.check("CBFiltreAv" + number, captions[criterion]).enabledBy(advanced_);
        filter.text = criteria
                          .text("EditFiltreAv" + number, {},
                                {.value = criterion == 0 ? QStringLiteral("A1") : QString()})
                          .enabledBy(filter.used);
        // The text field depends on two controls, the radio button and its own check box, so a
        // change of the radio button has to test both. With the filter chosen but the box
        // unticked, the field stays disabled.
        Control(advanced_).onChange([&filter, this] {
            filter.text->setEnabled(advanced_->isChecked() && filter.used->isChecked());
        });
    }
}

void TDlg138::addProductPage(const Form& page)
{
    productPage_ = page.add(new ProductBasePage(
        host().options(), tr("( En bas de l'onglet Dusquel )"), [this] { saveAndClose(); }));
    productPageWidget_ = page.widget();
    // Applying the page can change whether the base is used, so the lists are rebuilt without
    // resetting the choices.
    connect(productPage_, &ProductBasePage::applied, this, [this] { fillLists(false); });
}

// Rebuilds the content, quantity and sort lists to match the use of the product base. With reset
// true the defaults of bomContents and bomSorts apply, as at construction; the other callers pass
// false.
void TDlg138::fillLists(bool reset)
{
    const bool base = productPage_->used();
    // The bound for the content labels: up to the last product field with a base, or the shorter
    // list that ends at withoutBase.
    const int last = base ? lastProductField : withoutBase;
    const QStringList contents = symbolContentLabels(last);
    // bomContents is indexed by column, so the page must not have more than its ten columns.
    for (int column = 0; column < columns_->columnCount(); ++column)
        columns_->setContents(column, contents, bomContents[column], reset);
    columns_->setQuantityKeys(quantityLabels(base), 0, reset);
    columns_->setSorts(sortLabels(base), bomSorts, reset);
}

QString TDlg138::scopeCaption() const
{
    return folioScopeCaption(*this, *scope_);
}

void TDlg138::updateCaption()
{
    // Always built from the bare title in caption_, so repeated scope changes do not pile up
    // suffixes.
    setWindowTitle(caption_ + " ( " + scopeCaption() + " )");
}

TModeGroupement TDlg138::grouping() const
{
    return byProduct_->isChecked() ? TModeGroupement::mgProduit : TModeGroupement::mgSymbole;
}

// Gathers the choices of the ignore page and the advanced page into one value. The advanced member
// stays unset unless its radio button is checked, which keeps "no advanced filter" apart from "a
// filter with some criteria unused".
BillOfMaterialsFilter TDlg138::filter() const
{
    BillOfMaterialsFilter filter{.folios = scope_->folios()};
    // Writes through the stored member pointer, so the box for symbols with one pin sets
    // uneBroche, and so on for each pair.
    for (const auto& [box, member] : ignored_)
        filter.*member = box->isChecked();
    filter.regrouperMaitresEsclaves = mastersAndSlaves_->isChecked();
    if (advanced_->isChecked()) {
        filter.advanced.emplace();
        for (int criterion = 0; criterion < 4; ++criterion) {
            const AdvancedFilter& wanted = advancedFilters_[criterion];
            // Unticked criteria keep the value emplace() gave them. With only the third box ticked
            // and "R12" typed, element 2 receives "R12" and the texts of the other fields are not
            // read.
            if (wanted.used->isChecked())
                (*filter.advanced)[criterion] = wanted.text->text();
        }
    }
    return filter;
}

// keepLinks is only a starting value here: fillReport() replaces it once the mode of generation is
// known.
BillOfMaterialsSettings TDlg138::settings() const
{
    return {.filter = filter(),
            .grouping = grouping(),
            .columns = columns_->settings(),
            .position = composition_->format(),
            .provisional = provisional_->text(),
            .truncation = layout().truncation(),
            .keepLinks = true,
            .productBase = productPage_->used()};
}

// Checks run in turn and stop at the first refusal, so the user deals with one problem at a time.
bool TDlg138::validate()
{
    if (!scope_->validate(tr("Divers")))
        return false;
    if (!refuseWith(columns_->validate()))
        return false;
    // Choosing the advanced filter without ticking a criterion is refused. A ticked criterion with
    // an empty text passes this test.
    if (advanced_->isChecked() &&
        std::ranges::none_of(advancedFilters_, [](const AdvancedFilter& filter) {
            return filter.used->isChecked();
        })) {
        return refuse(tr("Filtre avancé") + " / " + tr("Symboles à inclure") + "\r" +
                          tr("Inclure uniquement les symboles suivants") + ": " + "\r\r" +
                          tr("Il faut inclure au minimum 1 des 4 informations") + ".",
                      advancedFilters_[0].used);
    }
    return true;
}

// Drops any earlier connection first, so a change of settings cannot leave the old base in use. A
// true result does not mean that products_ is set: it stays null when the base is switched off or
// no choice uses it.
bool TDlg138::connectProducts()
{
    products_.reset();
    if (!productPage_->used() || !ChoixProduitUtilise(settings()))
        return true;
    const QString connection = productPage_->settings().ConnectionString;
    products_ = openReportBase<ProductBase>(connection, connection);
    return products_ != nullptr;
}

// The steps run in order and the first false ends them. The product tab is dealt with first
// because connectProducts() reads its settings; opening the base comes last, so it is not opened
// for a run that is cancelled earlier.
bool TDlg138::confirmGeneration()
{
    if (!applyBaseTab(*productPage_, *productPageWidget_,
                      {.tab = tr("Dusquel"), .report = tr("la nomenclature")},
                      [this] { saveAndClose(); }))
        return false;
    if (scope_->choice() == FolioScope::Choice::visible) {
        const int visible = document().activeFolio();
        // A visible folio counts as empty when no symbol of the document carries its number.
        const bool empty = std::ranges::none_of(
            document().ListS, [&](const TSymbole& symbol) { return symbol.Folio == visible; });
        if (empty) {
            AfficherMessage(scopeCaption() + " " + tr("ne comporte aucun symbole, il est") + "\r" +
                            tr("donc impossible d'inclure les symboles présents dessus") + "." +
                            "\r\r" + tr("L'action en cours est annulée."));
            return false;
        }
    }
    return layout().confirmEarlier(scope_->choice() == FolioScope::Choice::visible,
                                   tr("Le folio actuellement visible")) &&
           connectProducts();
}

// Fills T and returns a reference to it, so the result belongs to the dialog and is rewritten by
// the next report.
const TTabString& TDlg138::fillReport(const FolioDocument& source, TModeGeneration mode)
{
    // In mode mgSurSchema the connection from confirmGeneration() is used as it is. In the other
    // modes a base that cannot be opened does not stop the report: it goes on with a null
    // products_.
    if (mode != TModeGeneration::mgSurSchema && !connectProducts())
        products_.reset();
    BillOfMaterialsSettings chosen = settings();
    // Links survive only in a table placed on the schematic, and only if the layout page asks for
    // them; any other mode sets this to false.
    chosen.keepLinks = mode == TModeGeneration::mgSurSchema && layout().keepLinks();
    journal().Titre(tr("Création du tableau"));
    if (products_)
        journalProductBase();
    // The context borrows the raw pointer, so products_ may be released only after Nomenclature()
    // has returned.
    const GeneratorContext context{.products = products_.get(), .linkedText = linkedText_};
    Nomenclature(source, chosen, context, T);
    products_.reset();
    return T;
}

// Dereferences products_ to list the classes, so the caller must have checked that a base is open.
void TDlg138::journalProductBase() const
{
    const TOptionZVBProduit& base = productPage_->settings();
    journal().SousTitre(tr("Utilisation de la base de données des produits ( Dusquel )"));
    journal().Texte(tr("Chaine de connection"), clBlack, fsBold);
    // The connection string can hold a password, so it passes through maskPasswords() before it
    // reaches the journal.
    journal().Texte(maskPasswords(base.ConnectionString));
    journal().LigneVide();
    journal().Texte(tr("Nom de la table des classes: ") + base.NomTableClasse);
    journal().Texte(tr("Liste des classes présentes dans la base: "), clBlack, fsBold);
    // The program's own tables are no classes; their prefix is matched as written.
    for (const QString& productClass : products_->classes()) {
        if (!productClass.startsWith(QStringLiteral("ZV_")))
            journal().Texte(productClass);
    }
}

QString TDlg138::checkInfo() const
{
    return tr("Inclure les symboles présents sur") + ": " + scopeCaption();
}

// Reads the ignore boxes the other way round: a kind is checked when its box is not ticked. With
// both boxes ticked, as they are by default, only the sNone symbols are checked.
void TDlg138::checkProducts()
{
    // Ordinary symbols, terminals and cable symbols; never inputs and outputs.
    TSetSpecialQH kinds{TSpecialQH::sNone};
    if (!findChild<QCheckBox*>("CB100_3")->isChecked())
        kinds.insert(TSpecialQH::sBorne);
    if (!findChild<QCheckBox*>("CB100_4")->isChecked())
        kinds.insert(TSpecialQH::sCable);
    VerifierProduitSymbole(
        document(), kinds,
        {.operation = tr("Vérification de la définition des classes et des codes des symboles ( "
                         "produits )"),
         .fault = tr("Certains symboles ( produits ) ont une classe ou un code non définis"),
         .count = tr("Nombre de symboles: "),
         .success = tr("Tous les symboles ( produits ) ont une classe et un code définis")});
}

// Applies the product settings before closing; reject() then closes the dialog without accepting
// it.
void TDlg138::saveAndClose()
{
    productPage_->apply();
    reject();
}

void TDlg138::OuvrirReglage(const QString& path)
{
    settingsFiles()->open(path);
}

void TDlg138::SauverReglage(const QString& path)
{
    settingsFiles()->saveAs(path);
}

// The use box is restored ahead of everything else because it decides which entries the lists
// offer. The lists are then rebuilt, so the choices restored by the base class find their entries.
void TDlg138::loadSettings(const DialogState& file)
{
    file.RestaurerEtatControles(productPage_->useBox());
    fillLists(false);
    GeneratorDialog::loadSettings(file);
    columns_->updateEnabling();
    updateCaption();
}

// The product base is closed whichever way the dialog ends, before the base class finishes it.
void TDlg138::done(int result)
{
    products_.reset();
    GeneratorDialog::done(result);
}

} // namespace quimbel
