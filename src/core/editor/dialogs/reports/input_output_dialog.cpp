/*
 * Gathers input and output symbols through one filter and gives them two ways out. The tables take
 * the base dialog's path: `canReport` and `confirmGeneration` ask, then `fillReport` fills `T`.
 * The Step7 file has its own: `RafraichirApercuSeq` builds the lines and shows them, and
 * `writeStep7File` saves those same lines. The constructor creates the controls, fills their
 * lists, brings back the saved state and fills the lists again, while `showing_` holds the preview
 * off until all of it exists.
 */
#include "core/editor/dialogs/reports/input_output_dialog.h"

#include "core/editor/dialogs/reports/position_composition.h"
#include "core/editor/dialogs/reports/product_check.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/reports/duplicate_names.h"
#include "core/model/symbol/symbol.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace quimbel {
namespace {

// One entry for each of the ten columns, in step with the contents, the titles and the captions; a
// column added to one of them has to be added to all.
const std::vector<int> inputOutputWidths{30, 30, 30, 25, 25, 25, 25, 25, 20, 30};
/// Codes 1 to 8, then the folio's number and its name.
const std::array<int, 10> inputOutputContents{0, 1, 2, 3, 4, 5, 6, 7, 20, 21};
constexpr std::array<int, 4> inputOutputSorts{0, 1, 12, 13};
// An index into the list from `step7SortLabels`, so 1 selects its second entry.
constexpr int step7ByValue = 1;

QString inputOutputTitle()
{
    return QObject::tr("Tableau Entrée/Sortie");
}

QStringList inputOutputTitles()
{
    // The order follows `inputOutputContents`: the ninth title heads content 20, the folio's
    // number, and the tenth content 21, its name.
    return {QObject::tr("Nom"),     QObject::tr("Valeur"),  QObject::tr("Commentaire"),
            QObject::tr("Champ 4"), QObject::tr("Champ 5"), QObject::tr("Champ 6"),
            QObject::tr("Champ 7"), QObject::tr("Champ 8"), QObject::tr("Folio (n°)"),
            QObject::tr("Folio")};
}

} // namespace

// With `copyValidates` off, "Copier" runs without `validate`, while OK, "Aperçu" and "Vérifier"
// still go through it.
TDlg167::TDlg167(EditorHost& host)
    : GeneratorDialog(host, {.name = "Dlg167",
                             .title = tr("Générer Entrée / Sortie"),
                             .helpTopic = "Dlg167_EntreeSortie",
                             .layout = {.nature = TNatureObjet::noZV_EntreeSortie,
                                        .kind = TTypeNatureFolioGenere::fgEntreeSortie,
                                        .sample = inputOutputTitle(),
                                        .earlierChoice = true,
                                        .truncation = true,
                                        .placementPage = tr("Aspect"),
                                        .placementLabel = tr("Tableau: Position du tableau"),
                                        .copiedParts = tr("En copiant : Cartouche et/ou Cadre "
                                                          "repère et/ou Mise en page et/un Les "
                                                          "symboles d'arrière-plan"),
                                        .strictRows = tr("Imposée (strict)")},
                             .tableName = tr("Liste_E_S"),
                             .databaseSuffix = inputOutputTitle(),
                             .previewCount = tr("Nombre de tableau Entrée/Sortie: %1"),
                             .copyValidates = false})
{
    T.Titre = inputOutputTitle();
    // Built ahead of its page because it works with the layout panel, which the base class has
    // already created. It must exist before `fillLists`, which fills every one of its columns.
    columns_ =
        new ReportColumnsPage(host, layout(),
                              {.captions = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               .widths = inputOutputWidths,
                               .titles = inputOutputTitles(),
                               .presentColumns = 9,
                               .reverse = false,
                               .pageName = tr("Contenu"),
                               .listLabel = tr("Tableau: Colonne présente")});
    addStep7Page(addPage(tr("Contenu"), "document-export"));
    addPage(tr("Divers"), "view-list-details").add(columns_);
    addChoicesPage(addPage(tr("Avancé"), "view-filter"));
    addPage(tr("Aspect"), "configure").add(&layout());
    addSettingsFiles(settings_files::entreeSortie());
    // The default name of the preview button, "SpeedButton1", is taken by the refresh button of
    // the Step7 page, hence another one here.
    addActions({.preview = "SpeedButton2"});
    addButton(
        "BitBtn10", tr("Fermer"), [this] { closeWithoutGenerating(); }, "window-close")
        ->setToolTip(tr("Fermer sans générer de tableau"));
    addButton(
        "BitBtnJo", tr("Journal"), [] { journal().Afficher(); }, "text-x-log");
    // Enabled only if the option is on while the dialog is being built; a later change of the
    // option does not reach this button.
    addButton(
        "BitBtnP", tr("Produits"), [this] { checkProducts(); }, "checkmark")
        ->setEnabled(host.options().UseDusquel);

    // A combo can select only an entry that it holds, so the lists get their entries and default
    // choices before the state comes back. The second pass, without reset, rebuilds them around
    // the choices then standing.
    fillLists(true);
    rememberState();
    layout().load(state(), true);
    fillLists(false);
    columns_->updateEnabling();
    // From here on a change in the Step7 controls rebuilds the preview. The first one is made by
    // hand, since every earlier call returned at once.
    showing_ = false;
    RafraichirApercuSeq();
}

void TDlg167::addStep7Page(const Form& page)
{
    const Form file = page.group(tr("Génération d'un fichier E/S"));
    const Form grid = file.grid(2);
    grid.heading(tr("Colonne"));
    grid.heading(tr("Champ à utiliser"));
    const char* boxes[] = {"CBcol1", "CBCol2", "CBCol3"};
    const char* lists[] = {"CBoxCol1", "CBoxCol2", "CBoxCol3"};
    const QString captions[] = {tr("Symbole"), tr("Adresse"), tr("Commentaire")};
    for (int part = 0; part < 3; ++part) {
        Step7Part& chosen = step7_[part];
        chosen.used = grid.check(boxes[part], captions[part], true);
        // Created empty, as `fillLists` supplies the entries, and usable only while its box is
        // ticked.
        chosen.content = grid.combo(lists[part], {}).enabledBy(chosen.used);
        // These signals can come before the "Avancé" page is built, whose controls `filter` reads;
        // `showing_` is still true then and stops the refresh.
        Control(chosen.used).onChange([this] { RafraichirApercuSeq(); });
        connect(chosen.content, &QComboBox::currentIndexChanged, this,
                [this] { RafraichirApercuSeq(); });
    }
    const Form format = file.row(tr("Format"));
    format.radio("RBFormat1", tr("Step7 ( SEQ )"))->setChecked(true);
    format.stretch();
    step7Sort_ = file.combo("CBoTri", tr("Trier par"));
    connect(step7Sort_, &QComboBox::currentIndexChanged, this, [this] { RafraichirApercuSeq(); });

    // Read-only because it merely mirrors `SL_Fichier_`: text typed here would never reach the
    // file.
    memo_ = page.memo("Memo", tr("Aperçu"), {.lines = 8, .anyCharacter = true, .readOnly = true});
    const Form buttons = page.row();
    buttons.button("SpeedButton1", tr("Aperçu / Rafraîchir"), [this] { RafraichirApercuSeq(); });
    buttons.button("SB25", tr("Générer le fichier"), [this] { writeStep7File(); });
    buttons.stretch();
    openAfter_ = page.check("CBOpen", tr("Ouvrir le fichier après génération"));
    showJournal_ = page.check("CBJournal", tr("Afficher le Journal"), true)
                       .tip(tr("Afficher le journal à la fin"));
}

void TDlg167::addChoicesPage(const Form& page)
{
    inputsOutputs_ =
        page.group(tr("Inclure")).check("CBIn1", tr("Les symboles Entrée/Sortie"), true);
    const Form excluded = page.group(tr("Exclure"));
    withoutMaker_ = excluded.check("CB100_5", tr("Les symboles sans ref. constructeur"));
    withoutProduct_ = excluded.check("CB100_6", tr("Les symboles sans produit ( Dusquel )"));
    const Form duplicates = page.group(tr("En cas de doublons"));
    warnDuplicates_ = duplicates.check("CB100_7", tr("Avertir ( Dans le Journal )"), true);
    stopOnDuplicates_ = duplicates.check("CB100_8", tr("Stopper la génération"));
    scope_ = page.group(tr("Inclure les symboles E/S présents sur"))
                 .add(new FolioScope(host(), *this, {.number = 500}));
    scope_->setChoice(FolioScope::Choice::all);
    // The base class has a private `scope_` of its own. Unless it is set too, the journal and the
    // settings files leave the folios out.
    setScope(scope_);
    composition_ = page.group(tr("Composition")).add(new PositionComposition);
    provisional_ = page.text("EditTePro", tr("Texte provisoire"), {.value = tr("Provisoire")});
    // These controls belong to the layout panel and are only placed on this page;
    // `confirmGeneration` leaves the questions about earlier tables to that panel.
    page.group(tr("Tableau ( Entrée/Sortie ) existant")).add(layout().earlierControls());
}

// Rebuilds the entries of every list. With `reset` each list goes to its default; without it the
// standing choice is kept. The table's lists follow the product base option as it is at the time
// of the call.
void TDlg167::fillLists(bool reset)
{
    const bool base = host().options().UseDusquel;
    const QStringList contents = symbolContentLabels(NbTypeColonneES(base));
    for (int column = 0; column < columns_->columnCount(); ++column)
        columns_->setContents(column, contents, inputOutputContents[column], reset);
    columns_->setQuantityKeys(quantityLabelsES(base), 0, reset);
    columns_->setSorts(sortLabelsES(base), inputOutputSorts, reset);

    // The file's lists are built as if the product base were off, whatever the option says, so
    // their entries stay the same.
    const QStringList step7Contents = symbolContentLabels(NbTypeColonneES(false));
    for (int part = 0; part < 3; ++part) {
        // Clearing and refilling a combo changes its current index, and each change would
        // otherwise rebuild the preview from a half-filled list.
        QSignalBlocker quiet(step7_[part].content);
        const int kept = step7_[part].content->currentIndex();
        step7_[part].content->clear();
        step7_[part].content->addItems(step7Contents);
        // A combo with nothing selected has index -1 and also gets its default. The three parts
        // then start on entries 0, 1 and 2, which `step7Settings` passes on as 1, 2 and 3.
        step7_[part].content->setCurrentIndex(reset || kept < 0 ? part : kept);
    }
    QSignalBlocker quiet(step7Sort_);
    const int kept = step7Sort_->currentIndex();
    step7Sort_->clear();
    step7Sort_->addItems(step7SortLabels());
    step7Sort_->setCurrentIndex(reset || kept < 0 ? step7ByValue : kept);
}

Step7Settings TDlg167::step7Settings() const
{
    Step7Settings settings{.sortPosition = step7Sort_->currentIndex()};
    for (int part = 0; part < 3; ++part) {
        const Step7Part& chosen = step7_[part];
        // Contents are counted from 1 and combo entries from 0, so the third entry, index 2, gives
        // 3. An unticked part, or one whose combo has no selection, is passed as absent.
        settings.parts[part] = chosen.used->isChecked() && chosen.content->currentIndex() >= 0
                                   ? std::optional(chosen.content->currentIndex() + 1)
                                   : std::nullopt;
    }
    return settings;
}

// Runs when a column or the sort changes, on the page's button and after a settings file is
// loaded. Boxes of the "Avancé" page do not call it, so they take effect at the next refresh.
void TDlg167::RafraichirApercuSeq()
{
    if (showing_)
        return;
    // What the page shows is what the file gets, even if the symbols change meanwhile.
    SL_Fichier_ = ConstruireLignesSeq(document(), FiltrerEntreeSortie(document(), filter()),
                                      step7Settings(), {});
    memo_->setPlainText(SL_Fichier_.join(u'\n'));
}

void TDlg167::writeStep7File()
{
    // Proposes the document's own folder and name. Only the last suffix is replaced: a document
    // named "a.b.c" gives "a.b.seq".
    const QFileInfo source(document().FileName);
    const std::optional<QString> path =
        chooseFileToSave(this, {.filter = tr("Fichier Step7 SEQ|*.seq"),
                                .folder = source.absolutePath(),
                                .fileName = source.completeBaseName() + ".seq",
                                .defaultSuffix = "seq"});
    // Cancelling the file chooser leaves before the journal is touched.
    if (!path)
        return;
    const QString operation = tr("Génération d'un fichier E/S");
    JournalDebutOperation(operation);
    beginJournalReport(document().FileName, operation);
    journal().SousTitre(operation, tr("Colonne") + " / " + tr("Champ à utiliser"));
    for (const Step7Part& part : step7_) {
        if (part.used->isChecked())
            journal().Texte(part.used->text() + " / " + part.content->currentText());
    }
    journal().Texte(tr("Format") + ": " + tr("Step7 ( SEQ )"));
    journal().Texte(tr("Trier par") + ": " + step7Sort_->currentText());
    journal().Texte(tr("Création du fichier:  ") + *path);
    // A file of that name is replaced only once the new one is whole.
    try {
        // Saves the lines as last shown, without building them again. A failure is caught here, so
        // it ends in a message and a fatal error in the journal instead of leaving the method.
        EnregistrerListeFichier(SL_Fichier_, *path);
    } catch (const Error&) {
        AfficherMessage(tr("Erreur lors de l'écriture du fichier\r") + *path);
        JournalErreurFatale(true, {tr("Erreur lors de l'écriture du fichier"), *path});
        JournalBilan();
    }
    // Reached after a failure as well, so the journal's page is closed either way.
    journal().TerminerFin(showJournal_->isChecked());
    if (openAfter_->isChecked())
        OuvrirFichierAvecProgramme(host().options().Editeur, *path);
}

// The one source of the selection: the file's preview, the table and the search for duplicates all
// take it from here, and so work on the same symbols.
InputOutputFilter TDlg167::filter() const
{
    return {.folios = scope_->folios(),
            .entreeSortie = inputsOutputs_->isChecked(),
            .sansRefConstructeur = withoutMaker_->isChecked(),
            .sansProduit = withoutProduct_->isChecked()};
}

InputOutputSettings TDlg167::settings() const
{
    return {.filter = filter(),
            .columns = columns_->settings(),
            .position = composition_->format(),
            .provisional = provisional_->text(),
            .truncation = layout().truncation(),
            .productBase = host().options().UseDusquel};
}

bool TDlg167::validate()
{
    // The columns are looked at only once the folio scope has passed, so the user gets one refusal
    // at a time.
    return scope_->validate(tr("Avancé")) && refuseWith(columns_->validate());
}

int TDlg167::duplicateCount(bool journalled) const
{
    // Duplicates are sought among the filtered symbols only: two of the same name do not count if
    // one of them lies on a folio left out. With `journalled` the journal's page must already be
    // open, since the heading and the findings go into it.
    const ConstSymbols symbols = FiltrerEntreeSortie(document(), filter());
    if (!journalled)
        return int(symbolsOfSameName(symbols).size());
    journal().LigneVide();
    journal().Titre(tr("Gestion des doublons"), tr("( Symboles E/S de même nom )"));
    const int count = ChercherDoublons(document(), symbols, tr("Symboles E/S de même nom"));
    if (count == 0)
        journal().Texte(tr("Aucun doublon trouvé"));
    return count;
}

bool TDlg167::canReport(TModeGeneration mode)
{
    const bool copying =
        mode == TModeGeneration::mgPressePapier || mode == TModeGeneration::mgCAOGrid;
    // Looks at every symbol of the document, before any filter. Only copying and checking are
    // refused here; OK and "Aperçu" go on even if the document has no such symbol.
    if (copying && std::ranges::none_of(document().ListS, &TSymbole::IsEntreeSortie)) {
        AfficherMessage(tr("Il n'y a aucun symbole E/S sur ce schéma.\rImpossible donc de générer "
                           "un fichier E/S."));
        return false;
    }
    if (!inputsOutputs_->isChecked()) {
        const QString question = tr("Avertissement: \r\rLes symboles entrée/sortie ne sont pas "
                                    "inclus, ce qui\rest illogique pour générer la liste de ces "
                                    "symboles.");
        if (!confirm(question + "\r\r" + tr("Poursuivre  ?"), MessageKind::Warning))
            return false;
    }
    // This runs before `beginReport`, so it opens a page of its own for the findings. Any count
    // but zero ends the run: 2 is written as "Nombre de doublons: 2" in the journal and in the
    // message, and false keeps the report from being filled.
    if (stopOnDuplicates_->isChecked()) {
        JournalDebutOperation(windowTitle());
        beginJournalReport(document().FileName, windowTitle());
        if (const int count = duplicateCount(true)) {
            const QString count_line = tr("Nombre de doublons: %1").arg(count);
            JournalErreurFatale(true, {tr("Présence de doublons"), count_line});
            JournalBilan();
            journal().TerminerFin(true);
            AfficherMessage(tr("Présence de doublons.\r") + count_line);
            return false;
        }
    }
    return true;
}

bool TDlg167::confirmGeneration()
{
    if (scope_->choice() == FolioScope::Choice::visible) {
        const int visible = document().activeFolio();
        // Any symbol on the folio is enough, not just an input or output. `none_of` is true for an
        // empty list, so a document without symbols is refused too.
        const bool empty = std::ranges::none_of(
            document().ListS, [&](const TSymbole& symbol) { return symbol.Folio == visible; });
        if (empty) {
            AfficherMessage(tr("Le folio actuellement visible") + " " +
                            tr("ne comporte aucun symbole, il est") + "\r" +
                            tr("donc impossible d'inclure les symboles présents dessus") + "." +
                            "\r\r" + tr("L'action en cours est annulée."));
            return false;
        }
    }
    // Comes last, so the panel asks about earlier tables only when the visible folio, if chosen,
    // has something to list.
    return layout().confirmEarlier(scope_->choice() == FolioScope::Choice::visible,
                                   tr("Le folio actuellement visible"));
}

// The mode plays no part: each way out gets the same table. `T` is a member, so the reference
// stays valid after the return, until the next run fills it again.
const TTabString& TDlg167::fillReport(const FolioDocument& source, TModeGeneration)
{
    journal().Titre(tr("Création du tableau"));
    // `canReport` has asked the user about this already; here it is put in the journal, so that
    // the page of the run shows it as well.
    if (!inputsOutputs_->isChecked()) {
        JournalErreurImportante(true, {tr("Les symboles entrée/sortie ne sont pas inclus, ce qui"),
                                       tr("est illogique pour générer la liste de ces symboles.")});
    }
    // With the stop box ticked, `canReport` has already searched and ended the run on any
    // duplicate, so a second search would only repeat it.
    if (warnDuplicates_->isChecked() && !stopOnDuplicates_->isChecked()) {
        if (const int count = duplicateCount(true)) {
            JournalAvertissement(
                true, {tr("Présence de doublons"), tr("Nombre de doublons: %1").arg(count)});
        }
    }
    ListeEntreeSortie(source, settings(), {}, T);
    return T;
}

// Works on the open document and hands over neither the folio scope nor the exclusions. With the
// input/output box unticked, the set of kinds is passed empty.
void TDlg167::checkProducts()
{
    TSetSpecialQH kinds;
    if (inputsOutputs_->isChecked())
        kinds.insert(TSpecialQH::sEntreeSortie);
    VerifierProduitSymbole(
        document(), kinds,
        {.operation = tr("Vérification de la définition des classes et des codes des symboles E/S"),
         .fault = tr("Certains symboles E/S ( produits ) ont une classe ou un code non définis"),
         .count = tr("Nombre de symboles Entrée/Sortie: "),
         .success = tr("Tous les symboles E/S ( produits ) ont une classe et un code définis")});
}

void TDlg167::closeWithoutGenerating()
{
    // Naming `QDialog` skips any override of `accept` in the classes between. The dialog still
    // ends with the result Accepted, so a caller cannot tell this from OK by the result alone.
    QDialog::accept();
}

// Relies on the page that the constructor adds with `addSettingsFiles`; without it the pointer
// would be null. The same holds for `SauverReglage`.
void TDlg167::OuvrirReglage(const QString& path)
{
    settingsFiles()->open(path);
}

void TDlg167::SauverReglage(const QString& path)
{
    settingsFiles()->saveAs(path);
}

void TDlg167::loadSettings(const DialogState& file)
{
    // The lists are brought up to date first, so that the file's choices find their entries; what
    // is selected now stands until the file replaces it.
    fillLists(false);
    GeneratorDialog::loadSettings(file);
    columns_->updateEnabling();
    // Needed even though the Step7 controls refresh on change: a file may alter only the filter
    // boxes or the folios, which do not.
    RafraichirApercuSeq();
}

} // namespace quimbel
