/*
 * Runs one report through every way out of a generator's dialog. Each way checks the fields and
 * asks `canReport` first, then `beginReport` opens the journal's page with the choices, `reportOf`
 * has the derived class fill the report, and `finishJournal` closes the page. Only `generate` lays
 * tables on folios, on the document inside an edit or on a clone for the preview; copying and
 * checking just read the report. The optional folio scope and the layout panel are shared by the
 * runs, the settings files and the saved state.
 */
#include "core/editor/dialogs/reports/generator_dialog.h"

#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/dialogs/reports/report_check_dialog.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/table/exchange/report_export.h"
#include "core/widgets/journal/choice_report.h"

#include <QApplication>
#include <QClipboard>

namespace quimbel {

GeneratorDialog::GeneratorDialog(EditorHost& host, const GeneratorSetup& setup)
    : FormDialog(host.widget(), setup.name, setup.title), host_(host), setup_(setup),
      layout_(new ReportLayoutPanel(host, setup.layout))
{
    setHelpTopic(setup.helpTopic);
}

const FolioDocument& GeneratorDialog::document() const
{
    return host_.document();
}

void GeneratorDialog::addSettingsFiles(const SettingsFileKind& kind)
{
    // Both callbacks call the virtual `loadSettings` and `saveSettings`, so what a derived dialog
    // adds by overriding them takes part too. The section is the form's name.
    settingsFiles_ = addPage(tr("Réglage"), "document-properties")
                         .add(new SettingsFilesPage(
                             {.folder = programProfile().extensions(),
                              .extension = kind.extension,
                              .filter = kind.filter,
                              .section = objectName(),
                              .load = [this](const DialogState& file) { loadSettings(file); },
                              .save = [this](DialogState& file) { saveSettings(file); },
                              .deletionShowsPath = kind.deletionShowsPath}));
}

void GeneratorDialog::addActions(const GeneratorActions& names)
{
    addButton(
        names.preview, tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(tr("Aperçu complet du schéma après génération"));
    addButton(
        names.copy, tr("Copier"), [this] { copyToClipboard(); }, "edit-copy")
        ->setToolTip(tr("Copier la liste dans le presse papier"));
    if (!names.check.isEmpty()) {
        addButton(
            names.check, tr("Vérifier"), [this] { check(); }, "view-list-details")
            ->setToolTip(tr("Vérifier le tableau, avant génération"));
    }
}

void GeneratorDialog::loadSettings(const DialogState& file)
{
    file.RestaurerEtatControles(this);
    layout_->load(file, false);
    if (scope_) {
        // Folios that the document no longer has are dropped.
        const FolioScope::Choice choice = scope_->choice();
        scope_->setFolios(LireSetFolioDialogue(file.LireTexte(folioSetKey), host_.activeFolio()));
        // Set last, so that the choice standing after the controls were restored is the one that
        // remains, whatever `setFolios` makes of it.
        scope_->setChoice(choice);
    }
}

void GeneratorDialog::saveSettings(DialogState& file)
{
    file.SauverEtatControles(this);
    layout_->save(file);
    if (scope_)
        file.EcrireTexte(folioSetKey, SetFolioEnTexte(scope_->folios()));
}

void GeneratorDialog::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    layout_->save(state);
}

QString GeneratorDialog::checkInfo() const
{
    return tr("Position du tableau") + ": " + layout_->destination();
}

bool GeneratorDialog::refuseWith(const std::optional<Refusal>& refusal)
{
    // No refusal passes as true; otherwise the answer is the one that `refuse` gives after showing
    // the message at its control.
    return !refusal || refuse(refusal->message, refusal->control);
}

bool GeneratorDialog::validateAll()
{
    return validateFields() && validate();
}

void GeneratorDialog::acceptGenerating()
{
    // `commit` reads this flag to generate even where `generatesOnOk` is false. It is lowered
    // after `accept`, so that a later plain OK follows `generatesOnOk` again.
    generating_ = true;
    accept();
    generating_ = false;
}

void GeneratorDialog::commit(const std::function<void()>& storeControls)
{
    const bool generating = generating_ || generatesOnOk();
    // Every question is asked before the edit opens; anything that stops inside it rolls back.
    if (generating && (!canReport(TModeGeneration::mgSurSchema) || !confirmGeneration())) {
        keepOpen();
        return;
    }
    Edit<EditorHost> edit(host_, windowTitle());
    storeControls();
    // The choices go in before the report is filled, since `generate` reads this same document and
    // must find them there.
    writeChoices(edit.document());
    if (generating && !generate(edit.document(), TModeGeneration::mgSurSchema)) {
        keepOpen();
        return;
    }
    edit.commitIfChanged();
}

const FolioDocument& GeneratorDialog::withChoices(std::unique_ptr<FolioDocument>& copy)
{
    // The result refers either to the open document or to the clone in `copy`. The caller
    // therefore declares `copy` beside it and keeps it alive as long as the source is read.
    if (!writesChoices())
        return document();
    copy = document().clone();
    writeChoices(*copy);
    return *copy;
}

bool GeneratorDialog::generate(FolioDocument& target, TModeGeneration mode)
{
    beginReport(target);
    if (!layout_->acceptedWarning().isEmpty() && mode == TModeGeneration::mgSurSchema)
        JournalErreurImportante(true, {layout_->acceptedWarning()});
    // The journal's page must be open by now, because `fillReport` writes into it. A stopped run
    // leaves without `finishJournal`; `abandon` closes the page itself.
    const TTabString* report = reportOf(target, mode);
    if (!report)
        return false;
    journal().Texte(tr("Génération du tableau"), clBlack, fsBold);
    ReportLayoutSettings settings = layout_->settings();
    // Changed in a local copy, so the panel keeps the user's choice. Off the document, any choice
    // other than `keep` becomes `remove` when the setup wants earlier tables gone from the
    // preview, and `keep` otherwise.
    if (mode != TModeGeneration::mgSurSchema && settings.earlier != EarlierTables::keep)
        settings.earlier =
            setup_.previewRemovesEarlier ? EarlierTables::remove : EarlierTables::keep;
    const std::optional<ReportOnFolios> laid = GenererRapportSurFolios(target, *report, settings);
    finishJournal();
    // A run on a clone leaves these results alone and shows no message. On the document, a report
    // that does not fit gives false for both, since `laid` is then empty.
    if (mode == TModeGeneration::mgSurSchema) {
        NouveauFolio_ = laid.has_value();
        FolioSuprime_ = laid && laid->foliosDeleted;
        if (laid && laid->references > 0)
            AfficherMessage(tr("Nombre de renvoi de folio supprimés:  %1").arg(laid->references),
                            MessageKind::Information);
    }
    return laid.has_value();
}

const TTabString* GeneratorDialog::reportOf(const FolioDocument& source, TModeGeneration mode)
{
    try {
        // The pointer is to the object that the generator returns by reference, so that object
        // must outlive this call. Only `GenerationStopped` becomes null here; an `Error` goes on
        // to the caller.
        return &fillReport(source, mode);
    } catch (const GenerationStopped&) {
        return nullptr;
    }
}

void GeneratorDialog::abandon(const QStringList& reason)
{
    JournalDebutOperation(windowTitle());
    beginJournalReport(document().FileName, windowTitle());
    JournalErreurFatale(true, reason);
    finishJournal();
}

void GeneratorDialog::journalChoices()
{
    JournalChoixDialogue(this);
}

void GeneratorDialog::beginReport(const FolioDocument& source)
{
    beginJournalReport(source.FileName, windowTitle());
    DebutListeChoix();
    journalChoices();
    // Without a scope the list of choices has no line on folios. The text is made from `source`,
    // the same document that the report is filled from.
    if (scope_)
        JournalChoixFolios(TexteSetFolio(source, scope_->folios(), FolioSetText::Summary));
    FinListeChoix(true);
}

void GeneratorDialog::finishJournal()
{
    JournalBilan();
    journal().TerminerFin();
}

void GeneratorDialog::preview()
{
    if (!validateAll() || !canReport(TModeGeneration::mgSurApercu))
        return;
    // Cloned even when the dialog writes no choices, because `generate` adds its tables to its
    // target and the open document must stay as it is.
    const std::unique_ptr<FolioDocument> copy = document().clone();
    writeChoices(*copy);
    generate(*copy, TModeGeneration::mgSurApercu);
    ActualiserPositionObjet(*copy);
    // Counted after the run, so earlier tables of that nature left in the clone count as well: 2
    // kept and 3 laid put 5 in place of %1.
    const int tables = copy->ListTab.Nombre(setup_.layout.nature);
    const TParamApercuSchema173 texts = generationPreview(*copy, setup_.previewCount.arg(tables));
    TDlg173(this, host_, *copy, layout_->firstGeneratedFolio(), texts).exec();
}

void GeneratorDialog::copyToClipboard()
{
    // A setup with `copyValidates` false skips the field checks here, but `canReport` is still
    // asked.
    if ((setup_.copyValidates && !validateAll()) || !canReport(TModeGeneration::mgPressePapier))
        return;
    std::unique_ptr<FolioDocument> copy;
    const FolioDocument& source = withChoices(copy);
    beginReport(source);
    const TTabString* report = reportOf(source, TModeGeneration::mgPressePapier);
    if (!report)
        return;
    finishJournal();
    QApplication::clipboard()->setText(TextePourPressePapier(*report));
}

void GeneratorDialog::check()
{
    if (!validateAll() || !canReport(TModeGeneration::mgCAOGrid))
        return;
    std::unique_ptr<FolioDocument> copy;
    const FolioDocument& source = withChoices(copy);
    beginReport(source);
    const TTabString* report = reportOf(source, TModeGeneration::mgCAOGrid);
    if (!report)
        return;
    finishJournal();
    // `exec` returns only when the window closes, so the report and a possible clone in `copy`
    // stay alive while the grid shows them.
    TDlg155(this, host_, *report,
            {.caption = windowTitle(),
             .PanInfoHaut = checkInfo(),
             .AfficherBilan = setup_.checkShowsCounts,
             .NomTable = setup_.tableName,
             .NomComplementMDB = setup_.databaseSuffix})
        .exec();
}

} // namespace quimbel
