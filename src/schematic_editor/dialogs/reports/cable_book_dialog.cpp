/*
 * Sets up and produces the cable book, a table of the cable definitions in a schematic. The
 * constructor builds the pages, loads the state and ties the column lists to the cable base page,
 * whose choices change the labels on offer. validate(), canReport() and confirmGeneration() can
 * each refuse a run, while fillReport() gathers the controls through settings() and fills the
 * table T. The optional database connection is held in cables_, opened by connectCables() and
 * released once the table is filled or the dialog ends.
 */
#include "schematic_editor/dialogs/reports/cable_book_dialog.h"

#include "core/editor/dialogs/reports/position_composition.h"
#include "core/editor/dialogs/reports/report_base.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/panels/folio_scope_caption.h"
#include "core/editor/products/cable_base.h"
#include "core/editor/products/cable_base_page.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/form/control_traits.h"
#include "core/widgets/journal/choice_report.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quimbel::zarvel {
namespace {

const std::vector<int> cableBookWidths{15, 40, 40, 40, 40, 40, 40, 40, 40, 40};
/// Repère, fields 1 to 3, the notation, the end, the position, the folio and two empty columns,
/// as list positions.
const std::array<int, 10> cableBookContents{0, 1, 2, 3, 8, 9, 10, 11, 14, 14};
// Initial sort choices, as positions in the list that cableSortLabels() returns.
constexpr std::array<int, 4> cableBookSorts{0, 1, 2, 3};

QString cableBookTitle()
{
    return QObject::tr("Carnet de câbles ( Définition )");
}

QStringList cableBookTitles()
{
    return {QObject::tr("Repère"),   QObject::tr("Désignation"), QObject::tr("Fabricant"),
            QObject::tr("Série"),    QObject::tr("Brins"),       QObject::tr("Extrémité"),
            QObject::tr("Position"), QObject::tr("Folio (n°)"),  QObject::tr("Folio (nom)"),
            QObject::tr("[ Vide ]")};
}

} // namespace

// caption_ keeps the bare window title, because updateCaption() later adds the scope to it.
TDlg175::TDlg175(EditorHost& host, const std::array<QString, 6>& fieldNames,
                 std::function<QString(const QString&)> linkedText)
    : GeneratorDialog(host, {.name = "Dlg175",
                             .title = tr("Générer le carnet de câbles ( Définition )"),
                             .helpTopic = "Dlg175_CarnetCableDefinition",
                             .layout = {.nature = TNatureObjet::noZV_CarnetCableDef,
                                        .kind = TTypeNatureFolioGenere::fgCarnetCable,
                                        .sample = cableBookTitle(),
                                        .earlierChoice = true,
                                        .truncation = true,
                                        .strictRows = tr("Imposée (strict)")},
                             .tableName = tr("Carnet"),
                             .databaseSuffix = cableBookTitle(),
                             .previewCount = tr("Nombre de tableau Carnet de câbles: %1"),
                             .copyValidates = false}),
      fieldNames_(fieldNames), linkedText_(std::move(linkedText)), caption_(windowTitle())
{
    T.Titre = cableBookTitle();
    addContentsPage();
    addMiscPage(addPage(tr("Divers"), "view-filter"));
    addPage(tr("Avancé"), "configure").add(&layout());
    addBasePages();
    addSettingsFiles(settings_files::carnetCablesDefinition());
    addActions();
    QPushButton* products = addButton(
        "BitBtnP", tr("Produits"), [this] { checkProducts(); }, "checkmark");
    products->setToolTip(tr("Vérifier les produits"));

    // The lists get their default choices before the state calls below, and are filled again
    // afterwards without a reset, so that the labels follow the state of the base page while the
    // choices stay.
    fillLists(true);
    rememberState();
    layout().load(state(), true);
    basePage_->startReminding();
    fillLists(false);
    columns_->updateEnabling();
    updateCaption();
    connect(scope_, &FolioScope::changed, this, [this] { updateCaption(); });
    // The product check is about the cable base.
    const auto enableCheck = [this, products] { products->setEnabled(basePage_->used()); };
    for (QCheckBox* box : {basePage_->useBox(), basePage_->sameBaseBox()})
        Control(box).onChange(enableCheck);
    enableCheck();
}

// Defined here, where cable_base.h is included, so that the connection held by cables_ is
// destroyed with a complete CableBase type.
TDlg175::~TDlg175() = default;

void TDlg175::addContentsPage()
{
    columns_ =
        new ReportColumnsPage(host(), layout(),
                              {.captions = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               .widths = cableBookWidths,
                               .titles = cableBookTitles(),
                               .quantityTitle = tr("Qte"),
                               .pageName = tr("Contenu"),
                               .columnLines = true});
    addPage(tr("Contenu"), "view-list-details").add(columns_);
}

void TDlg175::addMiscPage(const Form& page)
{
    // confirmGeneration() looks up a label named Label500, so keep this number and that name in
    // step.
    scope_ = page.group(tr("Inclure les câbles présents sur"))
                 .add(new FolioScope(host(), *this, {.number = 500}));
    setScope(scope_);

    const Form include = page.group(tr("Inclure"));
    definitions_ = include.check("CBIn1", tr("Les câbles ( Définition )"), true);
    const Form start = include.row();
    byDesignator_ = start.check("CbIn2", tr("De repère commençant par"));
    designatorStart_ = start.text("EdIn2", {}, {.value = tr("W")}).enabledBy(byDesignator_);
    start.stretch();
    withoutProduct_ =
        page.group(tr("Ignorer")).check("CB100_6", tr("Les câbles sans produit ( Trabel )"));

    const Form duplicates = page.group(tr("En cas de doublons"));
    warnDuplicates_ = duplicates.check("CB100_7b", tr("Avertir ( Dans le Journal )"));
    stopOnDuplicates_ = duplicates.check("CB100_8", tr("Stopper la génération du carnet"));
    mergeCores_ =
        duplicates.check("CB100_7a", tr("Fusionner les brins d’un même repère sur 1 ligne"));

    composition_ = page.group(tr("Composition")).add(new PositionComposition);
    provisional_ = page.text("EditTePro", tr("Texte provisoire"), {.value = tr("Provisoire")});
    page.group(tr("Tableau ( Carnet de câbles ) existant")).add(layout().earlierControls());
}

void TDlg175::addBasePages()
{
    const Form page = addPage(tr("Trabel"), "server-database");
    basePage_ = page.add(new CableBasePage(host().options(), tr("( En bas de l'onglet Trabel )"),
                                           [this] { saveAndClose(); }));
    basePageWidget_ = page.widget();
    addPage(tr("Trabel ( 1 )"), "server-database").add(basePage_->columnsPage());
    // The base decides which column labels exist, so applying its settings or ticking its boxes
    // refills the lists; false keeps the user's choices.
    connect(basePage_, &CableBasePage::applied, this, [this] { fillLists(false); });
    for (QCheckBox* box : {basePage_->useBox(), basePage_->sameBaseBox()})
        Control(box).onChange([this] { fillLists(false); });
}

CableBaseColumns TDlg175::baseColumns() const
{
    return {.used = basePage_->used(),
            .sameAsProducts = basePage_->sameBaseBox()->isChecked(),
            .cableColumns = basePage_->cableColumns()};
}

// Rebuilds the lists of contents, quantities and sorts from the field names and the base columns.
// The default for each column comes from cableBookContents, so the page may not have more columns
// than that array's ten entries. Pass true only to go back to the defaults.
void TDlg175::fillLists(bool reset)
{
    const CableBaseColumns base = baseColumns();
    const QStringList contents = cableContentLabels(fieldNames_, base);
    for (int column = 0; column < columns_->columnCount(); ++column)
        columns_->setContents(column, contents, cableBookContents[column], reset);
    columns_->setQuantityKeys(cableQuantityLabels(fieldNames_), 0, reset);
    columns_->setSorts(cableSortLabels(fieldNames_, base), cableBookSorts, reset);
}

QString TDlg175::scopeCaption() const
{
    return folioScopeCaption(*this, *scope_);
}

// Starts from caption_ rather than the current title, otherwise each change of scope would append
// another suffix.
void TDlg175::updateCaption()
{
    setWindowTitle(caption_ + "   ( " + scopeCaption() + " )");
}

// The reference cast throws std::bad_cast when the document is not a TSchema; fillReport() tests a
// pointer instead, to give a readable error.
const TSchema& TDlg175::schema() const
{
    return dynamic_cast<const TSchema&>(document());
}

CableBookFilter TDlg175::filter() const
{
    CableBookFilter filter{.folios = scope_->folios(),
                           .definitions = definitions_->isChecked(),
                           .withoutProduct = withoutProduct_->isChecked()};
    // With the box clear the prefix stays at its default, so text left in the disabled field has
    // no effect.
    if (byDesignator_->isChecked())
        filter.designatorStart = designatorStart_->text();
    return filter;
}

// Takes a snapshot of the controls for a single run; CarnetCablesDefinition() gets its choices
// from this value and not from the widgets.
CableBookSettings TDlg175::settings() const
{
    return {.filter = filter(),
            .columns = columns_->settings(),
            .position = composition_->format(),
            .provisional = provisional_->text(),
            .truncation = layout().truncation(),
            .mergeCores = mergeCores_->isChecked(),
            .duplicates = {.warn = warnDuplicates_->isChecked(),
                           .stop = stopOnDuplicates_->isChecked()},
            .base = baseColumns(),
            .fieldNames = fieldNames_};
}

bool TDlg175::validate()
{
    if (!scope_->validate(tr("Divers") + " / " + tr("Folio")))
        return false;
    if (!refuseWith(columns_->validate()))
        return false;
    if (byDesignator_->isChecked() && designatorStart_->text().isEmpty()) {
        return refuse(tr("Symbole câble") + " / " + tr("Inclure") + " / " +
                          tr("De repère commençant par") + ": " + "\r" +
                          tr("Cette information ne peut pas être vide") + ".",
                      designatorStart_);
    }
    return true;
}

// Writes the choices page by page, in tab order. Hidden pages and those marked as unreported are
// left out, and the column lines follow the page that holds columns_.
void TDlg175::journalChoices()
{
    const TJppPageControl& shown = *pages();
    for (int index = 0; index < shown.count(); ++index) {
        QWidget* page = shown.widget(index);
        if (!shown.isPageVisible(index) || isUnreported(page))
            continue;
        JournalChoixDialogue(page, shown.title(index), ChoiceLine::page);
        if (page->isAncestorOf(columns_))
            columns_->journalColumnLines();
    }
}

// An empty list of definitions ends the matter in mgCAOGrid mode only; in the other modes it
// passes. Leaving the definitions out is allowed once the user confirms.
bool TDlg175::canReport(TModeGeneration mode)
{
    if (mode == TModeGeneration::mgCAOGrid && schema().ListDCa.empty()) {
        AfficherMessage(tr("Il n'y a aucun câble ( définition ) sur ce schéma.\rImpossible donc de "
                           "générer un carnet de câbles."));
        return false;
    }
    // Kept as separate lines because it serves twice: joined with line breaks for the question,
    // and as a list for abandon().
    const QStringList reason{tr("Les câbles ( Définition ) ne sont pas inclus, ce qui"),
                             tr("est illogique pour générer un carnet de câbles")};
    if (!definitions_->isChecked() &&
        !confirm(tr("Avertissement: \r\r") + reason.join('\r') + ".\r\r" + tr("Poursuivre  ?"))) {
        abandon(reason);
        return false;
    }
    return true;
}

// True means the run may go on, not that a base is open: when the base is not used, cables_ stays
// null and the result is still true. False means that opening it failed.
bool TDlg175::connectCables()
{
    cables_.reset();
    if (!basePage_->used())
        return true;
    const TOptionZVCCable options = basePage_->opened();
    cables_ = openReportBase<CableBase>(options, options.ConnectionString);
    return cables_ != nullptr;
}

// Asks its questions before opening the base: connectCables() comes last behind the &&, so no
// connection is made if the user declines over the earlier tables.
bool TDlg175::confirmGeneration()
{
    if (!applyBaseTab(*basePage_, *basePageWidget_,
                      {.tab = tr("Trabel"), .report = tr("le carnet de câbles")},
                      [this] { saveAndClose(); }))
        return false;
    const ReportLayoutSettings placing = layout().settings();
    const bool visibleOnly = scope_->choice() == FolioScope::Choice::visible;
    // With only the visible folio included and the old tables due to go with their folios, a folio
    // without cables would leave nothing to put in the book, so the run is refused.
    if (visibleOnly && placing.earlier == EarlierTables::removeWithFolios &&
        schema().ListDCa.NbDefCable(document().activeFolio()) == 0) {
        AfficherMessage(tr("Le folio actuellement visible") + " " +
                        findChild<QLabel*>("Label500")->text() + " " +
                        tr("ne comporte aucun câble, il est") + "\r" +
                        tr("donc impossible d'inclure les câbles présents dessus") + "." + "\r\r" +
                        tr("L'action en cours est annulée."));
        return false;
    }
    return layout().confirmEarlier(visibleOnly, tr("Le folio actuellement visible")) &&
           connectCables();
}

// Fills T and returns a reference to it, so the next run overwrites the result. Throws Error when
// the source is not a schematic and GenerationStopped when duplicates end the run.
const TTabString& TDlg175::fillReport(const FolioDocument& source, TModeGeneration mode)
{
    // For mgSurSchema the connection made by confirmGeneration() is reused; other modes connect
    // here, and if that fails the report is built without the base.
    if (mode != TModeGeneration::mgSurSchema && !connectCables())
        cables_.reset();
    const auto* target = dynamic_cast<const TSchema*>(&source);
    if (!target)
        throw Error(tr("Ce document n'a pas de câble ( définition )."));
    journal().Titre(tr("Création du tableau"));
    if (cables_)
        journalCableBase();
    const GeneratorContext context{.linkedText = linkedText_};
    const CableBookResult result =
        CarnetCablesDefinition(*target, settings(), context, cables_.get(), T);
    // Released before the test on duplicates, so that the early exit by exception does not keep
    // the connection open.
    cables_.reset();
    if (result.stopped) {
        // The journal is completed before the throw, which skips whatever would follow a normal
        // return.
        JournalBilan();
        journal().TerminerFin(true);
        AfficherMessage(tr("Présence de doublons de repère.\rNombre de doublons de repère: %1")
                            .arg(result.duplicates));
        throw GenerationStopped();
    }
    return T;
}

// Needs an open connection, since the second branch reads the column names through cables_;
// fillReport() checks for it before calling.
void TDlg175::journalCableBase() const
{
    const TOptionZVCCable options = basePage_->opened();
    if (options.UseMemeBaseZVB) {
        journal().SousTitre(tr("Utilisation de la base de données des produits ( Dusquel )"));
        journal().Texte(tr("Chaine de connection"), clBlack, fsBold);
        // The journal receives the connection string as maskPasswords() returns it, not the raw
        // one.
        journal().Texte(maskPasswords(options.ConnectionString));
        journal().LigneVide();
        journal().Texte(tr("Nom de la table des classes: ") +
                        LireOptionZVBProduit().NomTableClasse);
    } else {
        journal().SousTitre(tr("Utilisation de la base de données des produits ( Trabel )"));
        journal().Texte(tr("Chaine de connection"), clBlack, fsBold);
        journal().Texte(maskPasswords(options.ConnectionString));
        journal().LigneVide();
        journal().Texte(tr("Nom de la table des câbles: ") + options.NomTableCable);
        journal().SousTitre(tr("Classe ") + options.NomTableCable + ": " + tr("Nom des colonnes"));
        journal().Texte(cables_->SL_NomColonne());
    }
}

QString TDlg175::checkInfo() const
{
    return tr("Inclure les câbles présents sur") + ": " + scopeCaption();
}

void TDlg175::checkProducts()
{
    const QString operation =
        tr("Vérification de la définition des classes et des codes des câbles ( produits )");
    JournalDebutOperation(operation);
    beginJournalReport(document().FileName, operation);
    // Counts over the whole schematic: the folio scope and the filters of the dialog play no part
    // here.
    const int without = VerifierProduitDefCable(schema());
    if (without > 0) {
        journal().LigneVide();
        journal().Texte(tr("Certains câbles ( produits ) ont une classe ou un code non définis"),
                        clRed, fsBold);
        journal().Texte(tr("Nombre de câbles ( définition ): %1").arg(without), clRed, fsBold);
    } else {
        journal().Texte(tr("Tous les câbles ( produits ) ont une classe et un code définis"),
                        clBlack, fsBold);
    }
    JournalBilan();
    journal().TerminerFin(true);
}

// Keeps the base page's settings but closes through reject(), so the dialog ends without being
// accepted.
void TDlg175::saveAndClose()
{
    basePage_->apply();
    reject();
}

void TDlg175::OuvrirReglage(const QString& path)
{
    settingsFiles()->open(path);
}

void TDlg175::SauverReglage(const QString& path)
{
    settingsFiles()->saveAs(path);
}

void TDlg175::loadSettings(const DialogState& file)
{
    // The lists need their entries before the saved choices are restored; enabling and caption are
    // brought in line afterwards, once the loaded values are known.
    fillLists(false);
    GeneratorDialog::loadSettings(file);
    columns_->updateEnabling();
    updateCaption();
}

// accept() and reject() both come through here, so a connection left open by a cancelled or failed
// run is released either way.
void TDlg175::done(int result)
{
    cables_.reset();
    GeneratorDialog::done(result);
}

} // namespace quimbel::zarvel
