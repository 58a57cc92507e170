/*
 * Builds the dialog that generates a cable book from cable symbols and reports on it. Unlike a
 * dialog with its own product page, it takes the use of the product base and its connection from
 * the program's options. settings() and filter() read the controls at each call; canReport() and
 * confirmGeneration() hold the questions that can cancel a run, and fillReport() writes the table
 * into T. products_ carries the open base between these steps, and duplicates can end a report
 * with an exception instead of a result.
 */
#include "core/editor/dialogs/reports/cable_symbol_book_dialog.h"

#include "core/editor/dialogs/reports/position_composition.h"
#include "core/editor/dialogs/reports/product_check.h"
#include "core/editor/dialogs/reports/report_base.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/panels/folio_scope_caption.h"
#include "core/editor/products/database_options.h"
#include "core/editor/products/product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/reports/bill_of_materials.h"
#include "core/model/symbol/symbol.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quimbel {
namespace {

// One width for each of the ten columns, matched by position with symbolBookTitles() and
// symbolBookContents.
const std::vector<int> symbolBookWidths{15, 40, 40, 40, 40, 40, 40, 40, 40, 40};
/// Codes 1 to 10, as list positions.
const std::array<int, 10> symbolBookContents{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
/// "Réf. Constructeur: Réf 1", "Réf. Constructeur: Réf 2", "Nom du fichier", "Commentaire".
constexpr std::array<int, 4> symbolBookSorts{10, 11, 12, 13};
/// "Réf. Constructeur: Nom".
constexpr int symbolBookQuantityKey = 8;

QString symbolBookTitle()
{
    return QObject::tr("Carnet de câbles");
}

QStringList symbolBookTitles()
{
    return {QObject::tr("Nom"),
            QObject::tr("Valeur"),
            QObject::tr("Champ 3"),
            QObject::tr("Champ 4"),
            QObject::tr("Champ 5"),
            QObject::tr("Champ 6"),
            QObject::tr("Champ 7"),
            QObject::tr("Champ 8"),
            QObject::tr("Nom du fichier"),
            QObject::tr("Lien Internet 1")};
}

} // namespace

// Creates the pages, then the lists, then loads the state, because each step works on the controls
// of the one before. The window title is saved in caption_ before updateCaption() first adds the
// scope.
TDlg152::TDlg152(EditorHost& host, std::function<QString(const QString&)> linkedText)
    : GeneratorDialog(host, {.name = "Dlg152",
                             .title = tr("Générer le carnet de câbles ( Symboles câbles )"),
                             .helpTopic = "Dlg152_GenererCarnetCableSym",
                             .layout = {.nature = TNatureObjet::noZV_CarnetCableSym,
                                        .kind = TTypeNatureFolioGenere::fgCarnetCable,
                                        .sample = symbolBookTitle(),
                                        .earlierChoice = true,
                                        .truncation = true,
                                        .strictRows = tr("Imposée (strict)")},
                             .tableName = tr("Carnet"),
                             .databaseSuffix = symbolBookTitle(),
                             .previewCount = tr("Nombre de tableau Carnet de câbles: %1"),
                             .copyValidates = false}),
      linkedText_(std::move(linkedText)), caption_(windowTitle())
{
    T.Titre = symbolBookTitle();
    columns_ =
        new ReportColumnsPage(host, layout(),
                              {.captions = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               .widths = symbolBookWidths,
                               .titles = symbolBookTitles(),
                               .quantityTitle = tr("Nom"),
                               .pageName = tr("Contenu")});
    addPage(tr("Contenu"), "view-list-details").add(columns_);
    addMiscPage(addPage(tr("Divers"), "view-filter"));
    addPage(tr("Avancé"), "configure").add(&layout());
    addSettingsFiles(settings_files::carnetCablesSymboles());
    addActions();
    QPushButton* products = addButton(
        "BitBtnP", tr("Produits"), [this] { checkProducts(); }, "checkmark");
    products->setToolTip(tr("Vérifier les produits"));
    // Set once from the options: this dialog has no control that switches the product base, so
    // nothing updates the button later.
    products->setEnabled(productBase());

    // The lists get their defaults first, then the stored state is loaded over them.
    fillLists(true);
    rememberState();
    layout().load(state(), true);
    // Refills the lists after loading, this time without a reset to the defaults.
    fillLists(false);
    columns_->updateEnabling();
    updateCaption();
    // Connected after the state is loaded, with the title already brought up to date by the direct
    // call above.
    connect(scope_, &FolioScope::changed, this, [this] { updateCaption(); });
}

// Kept out of the header because deleting the unique_ptr member needs the full definition of
// ProductBase.
TDlg152::~TDlg152() = default;

// Creates the controls for the scope, the choice of symbols, the treatment of duplicates and the
// position format. The members set here are read by filter(), settings(), validate() and
// canReport().
void TDlg152::addMiscPage(const Form& page)
{
    scope_ = page.group(tr("Inclure les symboles câbles présents sur"))
                 .add(new FolioScope(host(), *this, {.number = 500}));
    setScope(scope_);

    const Form include = page.group(tr("Inclure"));
    cables_ = include.check("CBIn1", tr("Les symboles Câbles"), true);
    const Form start = include.row();
    byName_ = start.check("CbIn2", tr("De nom commençant par"));
    // The field starts with the translated "P" but has effect only while its box is ticked, which
    // is also when it can be edited.
    nameStart_ = start.text("EdIn2", {}, {.value = tr("P")}).enabledBy(byName_);
    start.stretch();
    const Form ignored = page.group(tr("Ignorer"));
    withoutProduct_ = ignored.check("CB100_6", tr("Les symboles sans produit ( Dusquel )"));
    withoutMaker_ = ignored.check("CB100_5", tr("Les symboles sans ref. constructeur"));

    const Form duplicates = page.group(tr("En cas de doublons"));
    // Warning and stopping are separate choices, and settings() passes both on, so either can be
    // used without the other.
    warnDuplicates_ = duplicates.check("CB100_7", tr("Avertir ( Dans le Journal )"));
    stopOnDuplicates_ = duplicates.check("CB100_8", tr("Stopper la génération du carnet"));

    composition_ = page.group(tr("Composition")).add(new PositionComposition);
    provisional_ = page.text("EditTePro", tr("Texte provisoire"), {.value = tr("Provisoire")});
    page.group(tr("Tableau ( Carnet de câbles ) existant")).add(layout().earlierControls());
}

// Read from the host's options at each call rather than kept in a member, so the lists, the
// settings and the connection all follow the same current value.
bool TDlg152::productBase() const
{
    return host().options().UseDusquel;
}

// Offers product entries in the three kinds of list only when the product base is in use. With
// reset true the defaults from the constants above are chosen.
void TDlg152::fillLists(bool reset)
{
    using namespace symbol_content;
    const bool base = productBase();
    // "[ Texte provisoire ]" and the last product column are not offered.
    const QStringList contents = symbolContentLabels(base ? lastProductField - 1 : empty);
    // The column number indexes symbolBookContents, which has ten entries, so the columns page may
    // not have more columns than that.
    for (int column = 0; column < columns_->columnCount(); ++column)
        columns_->setContents(column, contents, symbolBookContents[column], reset);
    columns_->setQuantityKeys(quantityLabels(base), symbolBookQuantityKey, reset);
    columns_->setSorts(sortLabels(base), symbolBookSorts, reset);
}

QString TDlg152::scopeCaption() const
{
    return folioScopeCaption(*this, *scope_);
}

void TDlg152::updateCaption()
{
    // Starts again from caption_ each time, so that the former scope is replaced and not added to.
    setWindowTitle(caption_ + "   ( " + scopeCaption() + " )");
}

// Collects which symbols belong in the book. The cable box and the name prefix are separate
// criteria, and both are handed over as they stand.
CableSymbolBookFilter TDlg152::filter() const
{
    CableSymbolBookFilter filter{.folios = scope_->folios(),
                                 .cables = cables_->isChecked(),
                                 .sansProduit = withoutProduct_->isChecked(),
                                 .sansRefConstructeur = withoutMaker_->isChecked()};
    // The prefix is set only when its box is ticked. A text left in the disabled field, such as
    // the initial "P", therefore has no effect on the filter.
    if (byName_->isChecked())
        filter.nameStart = nameStart_->text();
    return filter;
}

// Takes a snapshot of the controls in one value, so the report itself does not touch the dialog.
CableSymbolBookSettings TDlg152::settings() const
{
    return {.filter = filter(),
            .columns = columns_->settings(),
            .position = composition_->format(),
            .provisional = provisional_->text(),
            .truncation = layout().truncation(),
            .duplicates = {.warn = warnDuplicates_->isChecked(),
                           .stop = stopOnDuplicates_->isChecked()},
            .productBase = productBase()};
}

// Returns at the first refusal: scope, then columns, then the name prefix.
bool TDlg152::validate()
{
    if (!scope_->validate(tr("Divers") + " / " + tr("Folio")))
        return false;
    if (!refuseWith(columns_->validate()))
        return false;
    // An empty prefix matters only while its box is ticked; otherwise filter() ignores the field
    // and it may be blank.
    if (byName_->isChecked() && nameStart_->text().isEmpty()) {
        return refuse(tr("Symbole câble") + " / " + tr("Inclure") + " / " +
                          tr("De nom commençant par") + ": " + "\r" +
                          tr("Cette information ne peut pas être vide") + ".",
                      nameStart_);
    }
    return true;
}

// Decides whether a report makes sense in the given mode. The lack of cable symbols blocks only
// mgCAOGrid, while the question about the unticked cable box is asked in every mode.
bool TDlg152::canReport(TModeGeneration mode)
{
    // Looks at the whole document, not at the folios chosen in the scope, and is also true for a
    // document without symbols.
    const bool noCable = std::ranges::none_of(
        document().ListS, [](const TSymbole& symbol) { return symbol.IsCable(); });
    if (mode == TModeGeneration::mgCAOGrid && noCable) {
        AfficherMessage(tr("Il n'y a aucun symbole Câble sur ce schéma.\rImpossible donc de "
                           "générer un carnet de câbles."));
        return false;
    }
    // Kept as separate lines because it is used twice: joined with line breaks in the question,
    // and as a list in abandon() when the user declines.
    const QStringList reason{tr("Les symboles Câbles ne sont pas inclus, ce qui"),
                             tr("est illogique pour générer un carnet de câbles")};
    if (!cables_->isChecked() &&
        !confirm(tr("Avertissement: \r\r") + reason.join('\r') + ".\r\r" + tr("Poursuivre  ?"))) {
        abandon(reason);
        return false;
    }
    return true;
}

// Opens the base whenever the options enable it, without testing whether a chosen column needs it.
// When the option is off, the result is true and products_ stays null, so callers must test the
// pointer before using it.
bool TDlg152::connectProducts()
{
    products_.reset();
    if (!productBase())
        return true;
    const QString connection = LireOptionZVBProduit().ConnectionString;
    products_ = openReportBase<ProductBase>(connection, connection);
    return products_ != nullptr;
}

// Asks the last questions before a run. The folio check and the one about earlier tables come
// before connectProducts(), so a cancelled run does not open the base.
bool TDlg152::confirmGeneration()
{
    const bool visibleOnly = scope_->choice() == FolioScope::Choice::visible;
    // An empty visible folio is refused only when earlier tables are to be removed together with
    // their folios. With another choice for the earlier tables, the run continues and may find no
    // symbol there.
    if (visibleOnly && layout().settings().earlier == EarlierTables::removeWithFolios) {
        const int visible = document().activeFolio();
        const bool empty = std::ranges::none_of(
            document().ListS, [&](const TSymbole& symbol) { return symbol.Folio == visible; });
        if (empty) {
            // The text comes from a child label found by name, so a control called Label500 must
            // exist in the dialog; 500 is also the number given to FolioScope.
            AfficherMessage(tr("Le folio actuellement visible") + " " +
                            findChild<QLabel*>("Label500")->text() + " " +
                            tr("ne comporte aucun symbole, il est") + "\r" +
                            tr("donc impossible d'inclure les symboles présents dessus") + "." +
                            "\r\r" + tr("L'action en cours est annulée."));
            return false;
        }
    }
    // The && keeps the base closed when the question about existing tables is answered with a
    // refusal.
    return layout().confirmEarlier(visibleOnly, tr("Le folio actuellement visible")) &&
           connectProducts();
}

// Produces the table in T and returns a reference to that member, which the next report
// overwrites. It can also leave by throwing GenerationStopped, in which case the caller gets no
// table.
const TTabString& TDlg152::fillReport(const FolioDocument& source, TModeGeneration mode)
{
    // mgSurSchema relies on the connection made by confirmGeneration(). Other modes connect here,
    // and a failure leaves products_ null so that the report is made without product data.
    if (mode != TModeGeneration::mgSurSchema && !connectProducts())
        products_.reset();
    journal().Titre(tr("Création du tableau"));
    if (products_) {
        journal().SousTitre(tr("Utilisation de la base de données des produits ( Dusquel )"));
        journal().Texte(tr("Chaine de connection"), clBlack, fsBold);
        // The journal gets the masked form, since the string can contain a password.
        journal().Texte(maskPasswords(LireOptionZVBProduit().ConnectionString));
        journal().LigneVide();
        journal().Texte(tr("Nom de la table des classes: ") +
                        LireOptionZVBProduit().NomTableClasse);
    }
    const GeneratorContext context{.products = products_.get(), .linkedText = linkedText_};
    // The context holds a plain pointer to the base, so the release on the next line has to wait
    // until this call has returned.
    const CableBookResult result = CarnetCablesSymboles(source, settings(), context, T);
    products_.reset();
    // By now the base is already released. The journal is completed and the number of duplicates
    // shown before the exception, because nothing after the throw runs here.
    if (result.stopped) {
        JournalBilan();
        journal().TerminerFin(true);
        AfficherMessage(tr("Présence de doublons.\rNombre de doublons: %1").arg(result.duplicates));
        throw GenerationStopped();
    }
    return T;
}

QString TDlg152::checkInfo() const
{
    return tr("Inclure les symboles câbles présents sur") + ": " + scopeCaption();
}

// Checks cable symbols only, and only if they are included. With the cable box unticked the set of
// kinds is empty; symbols chosen by their name prefix do not add a kind.
void TDlg152::checkProducts()
{
    TSetSpecialQH kinds;
    if (cables_->isChecked())
        kinds.insert(TSpecialQH::sCable);
    VerifierProduitSymbole(
        document(), kinds,
        {.operation = tr("Vérification de la définition des classes et des codes des symboles "
                         "Câbles ( produits )"),
         .fault = tr("Certains symboles ( produits ) ont une classe ou un code non définis"),
         .count = tr("Nombre de symboles Câbles: "),
         .success = tr("Tous les symboles Câbles ( produits ) ont une classe et un code définis")});
}

void TDlg152::OuvrirReglage(const QString& path)
{
    settingsFiles()->open(path);
}

void TDlg152::SauverReglage(const QString& path)
{
    settingsFiles()->saveAs(path);
}

// The lists are rebuilt before the base class restores the choices from the file. No product
// switch has to be read first, because it comes from the options and not from the settings file.
void TDlg152::loadSettings(const DialogState& file)
{
    fillLists(false);
    GeneratorDialog::loadSettings(file);
    columns_->updateEnabling();
    updateCaption();
}

// Releases the base on every way out, whatever the result, before the base class closes the
// dialog.
void TDlg152::done(int result)
{
    products_.reset();
    GeneratorDialog::done(result);
}

} // namespace quimbel
