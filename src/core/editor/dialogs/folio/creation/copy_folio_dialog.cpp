/*
 * Runs a dialog that imports one folio of another file into the open document, either over the
 * visible folio or as a new one. loadSource() reads the file into Source, which feeds the folio
 * combo and the preview; request() turns the controls into a FolioImport. The check and the copy
 * are shared by the real import and by "Aperçu", which works on a clone. checkSource() has to
 * succeed before copyInto(), because the copy dereferences Source and finishes the journal report
 * that the check began.
 */
#include "core/editor/dialogs/folio/creation/copy_folio_dialog.h"

#include "core/editor/dialogs/folio/creation/folio_combo.h"
#include "core/editor/dialogs/folio/creation/paper_choice.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/host/document_kind.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_import.h"
#include "core/model/document/folios/folio_management.h"
#include "core/widgets/journal/choice_report.h"

#include <QFileInfo>

namespace quimbel {
namespace {

// State key written by saveState() and read back in the constructor, so both must use the same
// one.
constexpr auto sourceFileKey = "file";

QString missingSourceText(const QString& path)
{
    return path + ": " + tr("Ce fichier est introuvable");
}

// Adds nothing to the journal when the list is empty, so a complete copy carries no warning.
void reportSymbolsLeftOut(const QStringList& symbols)
{
    if (symbols.isEmpty())
        return;
    JournalAvertissement(true, {tr("Il y a des symboles non dupliqués")});
    journal().LigneVide();
    journal().Texte({tr("Les symboles suivants n'ont pas été dupliqués"),
                     tr("car ils comportents une liaison ( Réf. croisée )")},
                    clBlack, fsBold);
    journal().LigneVide();
    journal().Texte(symbols);
}

constexpr QSize narrowPreview(190, 250);

} // namespace

// The pages come first because the connections, the remembered state and loadSource() all use
// controls created by them. loadSource() comes last, since it fills the file label, the combo and
// the preview.
TDlg141::TDlg141(EditorHost& host) : Dialog(host, "Dlg141", tr("Copier un folio à partir de"))
{
    setHelpTopic("Dlg141_CopierFolioAPartir");
    const Form columns = form().row();
    TJppPageControl* pages = columns.pageTree("JPP");
    addFolioPage(pages->page(tr("Folio")));
    addLayoutPage(pages->page(tr("Mise en page")));
    addOptionsPage(pages->page(tr("Options")));

    const Form side = columns.column();
    setUnreported(side);
    preview_ = side.group(tr("Folio source"))
                   .add(new FolioPreview(
                       host, {.navigation = true, .minimumSize = narrowPreview, .givesWay = true}));
    showJournal_ =
        side.check("CBJournal", tr("Afficher le Journal")).tip(tr("Afficher le journal à la fin"));
    addButton(
        "BtnApercu", tr("Aperçu"), [this] { previewResult(); }, "document-preview")
        ->setToolTip(modificationPreviewTitle(document()));

    // Preview and combo drive each other: paging in the preview moves the combo, and a new choice
    // in the combo moves the preview. A QComboBox given the index it already has signals no
    // change, which ends the exchange.
    connect(preview_, &FolioPreview::folioChanged, sourceFolio_, &QComboBox::setCurrentIndex);
    Control(sourceFolio_).onChange([this] { preview_->showFolio(sourceFolio_->currentIndex()); });
    rememberState();
    const QString last = state().LireTexte(sourceFileKey);
    // A remembered file that has gone since is replaced by an empty path, so the dialog opens with
    // "[ Non sélectionné ]" in the normal tone instead of an error.
    loadSource(QFileInfo::exists(last) ? last : QString());
}

void TDlg141::addFolioPage(const Form& page)
{
    const Form file = page.group(tr("Fichier"));
    file_ = file.note({}).named("LabelF");
    file.button(
        "BtnFichier", tr("Parcourir..."), [this] { browse(); }, "document-open");

    const Form source = page.group(tr("Folio source"));
    sourceFolio_ = source.combo("CBFSource", tr("Folio à copier")).transient();
    sourceFolio_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sourceFolio_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sourceNumber_ = source
                        .number("SNFSource", tr("N° du folio à copier"),
                                {.min = 1, .max = 255, .defaultValue = 1})
                        .transient();

    const Form target = page.group(tr("Folio cible"));
    ontoVisible_ = target.radio("RB300", tr("Le folio actuellement visible:"))
                       .reportedAs(tr("Le folio actuellement visible"));
    target.indented()
        .note("( " + TexteFolioVisible(document()) + " )")
        .named("Label300")
        .enabledBy(ontoVisible_);
    before_ = target.radio("RB310", tr("Un nouveau folio, avant le folio suivant"));
    folioAfterIt_ = addFolioCombo(target.indented(), "CB310", document()).enabledBy(before_);
    QRadioButton* after = target.radio("RB320", tr("Un nouveau folio, après le folio suivant"));
    folioBeforeIt_ = addFolioCombo(target.indented(), "CB320", document()).enabledBy(after);
}

void TDlg141::addLayoutPage(const Form& page)
{
    const Form group = page.group(tr("Mise en page du nouveau folio"));
    ownLayout_ = group.radio("RB1", tr("Personnelle"));
    paper_ = group.indented().add(new PaperChoice).enabledBy(ownLayout_);
    group.radio("RB2", tr("Recopier la mise en page du folio source")).set(true);
    // A layout is chosen for a new folio only, so the whole group is disabled while the visible
    // folio is the target.
    disableWhen(ontoVisible_, group.widget());
}

void TDlg141::addOptionsPage(const Form& page)
{
    const Form group = page.group(tr("Lors de la copie"));
    group.heading(tr("Copier également"));
    name_ = group.check("CBNom", tr("Le nom du folio"));
    number_ = group.check("CBNum", tr("Le numéro du folio"));
    backgrounds_ = group.check("CBSymAP", tr("Les symboles d'arrière plan"));
}

void TDlg141::browse()
{
    const DocumentKind::FileType type = host().documentKind().document;
    // A cancelled file choice gives no path, and the source already loaded stays in place.
    if (const auto path = chooseFileToOpen(
            this, {.filter = type.filter(), .folder = type.folder, .defaultSuffix = type.suffix}))
        loadSource(*path);
}

// Replaces the source. An empty path means no file is chosen and is not shown as an error; a path
// that is missing or cannot be read leaves Source null, with the reason in sourceFault_.
void TDlg141::loadSource(const QString& path)
{
    // The preview is moved off the old model before Source.reset() destroys it.
    preview_->showMessage(tr("[ Fichier non sélectionné ]"));
    sourceFolio_->clear();
    Source.reset();
    path_ = path;
    // Set before reading, as the reason that holds when the file does not exist and readModel() is
    // not called. A read error overwrites it below, and once Source is loaded nobody consults it.
    sourceFault_ = missingSourceText(path.isEmpty() ? tr("[ Non sélectionné ]") : path);
    try {
        if (QFileInfo::exists(path))
            Source = document().readModel(path);
    } catch (const Error& error) {
        sourceFault_ = error.message();
        AfficherMessage(sourceFault_, MessageKind::Error);
    }

    // For a path that failed, the label shows the fault in the error tone; for a loaded file it
    // shows the path, and with no path the neutral text.
    const bool failed = !Source && !path.isEmpty();
    Control(file_).set(failed ? sourceFault_ : Source ? path : tr("[ Non sélectionné ]"));
    setTone(file_, failed ? Tone::error : Tone::normal);
    sourceFolio_->setEnabled(bool(Source));
    sourceNumber_->setEnabled(!Source);
    if (Source) {
        sourceFolio_->addItems(folioTexts(*Source));
        preview_->showFolio(*Source, 0);
    }
}

FolioImport TDlg141::request() const
{
    FolioImport import{.source = sourceFolio_->currentIndex(),
                       .name = name_->isChecked(),
                       .number = number_->isChecked(),
                       .backgroundSymbols = backgrounds_->isChecked()};
    // insertAt stays unset when the visible folio is the target. Otherwise it is the index the new
    // folio will take: with the third folio chosen (index 2), "avant" gives 2 and "après" gives 3.
    if (!ontoVisible_->isChecked()) {
        import.insertAt = before_->isChecked() ? folioAfterIt_->currentIndex()
                                               : folioBeforeIt_->currentIndex() + 1;
    }
    if (ownLayout_->isChecked())
        import.paper = paper_->paper();
    return import;
}

// Starts a new journal report with the dialog's choices. As checkSource() calls it first, a
// refused import is reported with the choices that led to it.
void TDlg141::reportChoices()
{
    beginJournalReport(document().FileName, windowTitle());
    DebutListeChoix();
    JournalChoixDialogue(form());
    FinListeChoix(true);
}

// Serves both validate() and the preview. The null test must precede FolioValide(), which
// dereferences Source. A file deleted after loading is refused too, although its model is still in
// memory.
bool TDlg141::checkSource()
{
    reportChoices();
    QString fault;
    if (!Source)
        fault = sourceFault_;
    else if (!QFileInfo::exists(path_))
        fault = missingSourceText(path_);
    else if (!Source->FolioValide(sourceFolio_->currentIndex()))
        fault =
            tr("Le folio source n'est pas valide.") + '\r' + document().words().name + ": " + path_;
    else
        return ontoVisible_->isChecked() || AjouterFolioValide(document());

    // The fault uses '\r' between its lines: the journal takes them as separate entries, the
    // message box as one text. The report is closed here because copyInto(), which closes it
    // otherwise, will not run.
    JournalErreurFatale(true, fault.split('\r'));
    JournalBilan();
    journal().TerminerFin();
    return refuse(fault);
}

// Asks only when a visible folio with content would be overwritten. The warning goes to the
// journal before the question, so it stays there whatever the answer.
bool TDlg141::confirmFilledFolio()
{
    if (!ontoVisible_->isChecked() || FolioVide(document(), document().activeFolio()))
        return true;
    const QString folio = TexteFolioActif(document()) + ": ";
    JournalAvertissement(true, {folio + tr("Ce folio n'est pas vide")});
    return confirm(folio + '\r' + tr("Ce folio n'est pas vide") + tr(".\r\rPoursuivre  ?"));
}

/// Gives the folio that was filled; nothing when the user thought better of it.
std::optional<int> TDlg141::copyInto(FolioDocument& target)
{
    // Stays empty if the user declines, in which case target is left untouched. Both branches then
    // go on to close the journal report.
    std::optional<int> filled;
    if (confirmFilledFolio()) {
        const ImportedFolio imported = importFolio(target, *Source, request());
        journal().Texte({windowTitle() + ": ", path_, tr("Lecture & Copie du folio à copier")});
        reportSymbolsLeftOut(imported.symbolsLeftOut);
        filled = imported.folio;
    } else {
        JournalAbandon();
    }
    JournalBilan();
    journal().TerminerFin();
    return filled;
}

// Fields are validated first, so an invalid field starts no journal report. The import then runs
// on a clone, leaving the document and filledFolio_ as they were.
void TDlg141::previewResult()
{
    if (!validateFields() || !checkSource())
        return;
    const std::unique_ptr<FolioDocument> copy = document().clone();
    if (const auto folio = copyInto(*copy)) {
        const QString count = tr("Nombre total de folios: %1").arg(copy->folioCount());
        TDlg173(this, host(), *copy, *folio, modificationPreview(*copy, count)).exec();
    }
}

void TDlg141::apply(DocumentEdit& edit)
{
    // Empty when the user declined to overwrite; done() then neither changes folio nor shows the
    // journal.
    filledFolio_ = copyInto(edit.document());
}

void TDlg141::done(int result)
{
    // The base class finishes closing first; only then does the editor move to the filled folio.
    Dialog::done(result);
    if (!filledFolio_)
        return;
    host().ChangerFolio(*filledFolio_);
    if (showJournal_->isChecked())
        journal().AfficherALaFin();
}

void TDlg141::saveState(DialogState& state)
{
    Dialog::saveState(state);
    // The path is kept only if its file was loaded, so a faulty file is not tried again at the
    // next opening.
    state.EcrireTexte(sourceFileKey, Source ? path_ : QString());
}

} // namespace quimbel
