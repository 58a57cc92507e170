/*
 * Runs the dialog's requests to the service: translating the document or a copy of it, testing the
 * configuration, listing the models and showing the day's usage. LancerTraduction() checks the
 * choice, takes the settings, opens the journal and passes callbacks to LancerTraductionTextes(),
 * which come back here for each text and for the progress. Each request holds a ServiceWait that
 * sets `wait_`, and `running_` covers the whole run including the gaps between texts; reject()
 * decides by these two whether Cancel stops a wait, does nothing or closes the dialog. Errors end
 * in a message box and not in the caller.
 */
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/online/busy_cursor.h"
#include "core/editor/online/service_wait.h"
#include "core/editor/online/translation_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace quimbel {

namespace {

// The service's client gives the usage in hundredths: 250 is shown as 2.5, with the local decimal
// separator.
constexpr int usageHundredths = 100;
constexpr int modelRuleLength = 20;

void setPanel(QLabel& panel, const QString& text, const QString& colour, bool bold)
{
    // The text colour is fixed to black because the backgrounds are fixed too; a dark desktop
    // theme could otherwise make the text unreadable.
    panel.setText(text);
    panel.setStyleSheet(QString("background-color: %1; color: black;%2")
                            .arg(colour, bold ? " font-weight: bold;" : ""));
}

QString elapsedText(qint64 milliseconds)
{
    return QTime(0, 0).addMSecs(int(milliseconds)).toString("hh'h 'mm'mn 'ss's 'zzz'ms");
}

void keepPainting()
{
    // Repaints without handling clicks or keys. They are not lost: Qt keeps them for the next
    // round that accepts user input.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

KeepWaiting TDlg183::waiting()
{
    // `wait_` is looked up at each call and not tested for null, so the callback may be used only
    // while a ServiceWait of this dialog exists.
    return [this] { return wait_->keepWaiting(); };
}

void TDlg183::reject()
{
    // A wait comes first: it is told to stop and the dialog stays open. Between two texts of a run
    // there is no wait but `running_` is set, and the request is ignored, since closing would pull
    // the widgets from under the run.
    if (wait_ != nullptr)
        wait_->cancel();
    else if (!running_)
        FormDialog::reject();
}

CompletionResult TDlg183::TraduireUnTexte(const QString& text)
{
    // One wait for each text, so each starts with its cancel flag clear. It is declared before the
    // call because waiting() needs `wait_` to be set.
    ServiceWait wait(*this, *cancelButton(), wait_);
    return TraduireTexteChatGPT(ConfigAPIChatGPT, text, waiting());
}

void TDlg183::showProgress(const QString& text)
{
    // Changes the text alone; the colour chosen by the last setPanel() stays.
    panel_->setText(text);
    keepPainting();
}

void TDlg183::startJournal(const FolioDocument& document)
{
    Journal& report = journal();
    // The journal describes one run: the report of the one before is dropped here.
    report.EffacerTout();
    report.SetEnTete(LogicielActif(), document.FileName, windowTitle());
    report.Titre(tr("Traduction automatique"));
    JournalDebutOperation(windowTitle());
    report.SousTitre(tr("Configuration de ChatGPT"));
    // The key stays out of the journal.
    const std::pair<QString, QString> lines[] = {
        {tr("URL de base"), url_->text()},
        {tr("Modèle"), model_->text()},
        {tr("Organisation"), organisation_->text()},
        {tr("Temperature"), temperature_->text()},
        {tr("Langue Source"), source_->currentText()},
        {tr("Langue Cible"), target_->currentText()},
        {tr("Instruction ( Prompt )"), prompt_->text()},
    };
    for (const auto& [label, value] : lines)
        report.Texte(label + ": " + value);
    report.LigneVide();
    report.SousTitre(tr("Folio concerné"));
    report.Texte(TexteFoliosConcernes(scope_->folios()));
    report.LigneVide();
}

void TDlg183::startWorkbook(Workbook& workbook, const FolioDocument& document) const
{
    Worksheet& sheet = workbook.addSheet(tr("Traduction"));
    // The language names come from the record and not from the lists, so takeRecord() must have
    // run before.
    const QString lines[] = {
        NomLogiciel() + " " + TexteVersionLogiciel(),
        windowTitle() + ": " + ConfigAPIChatGPT.SourceLangName + " " + "--> " +
            ConfigAPIChatGPT.TargetLangName,
        document.FileName,
        TexteDateCreation(OptionDossier.FormatDate),
    };
    for (const QString& line : lines)
        sheet.appendRow({SheetCell{.text = line}});
}

void TDlg183::saveWorkbook(Workbook& workbook, const FolioDocument& document)
{
    Worksheet& untranslatable = workbook.addSheet(tr("Non traduisible"));
    untranslatable.appendRow({SheetCell{.text = tr("Liste des mots non traduisibles")}});
    // Collected by the run in `outcome_`, hence this sheet is written after the translation and
    // not along with it.
    for (const TMotNonTraduit& word : outcome_.ListMNT) {
        untranslatable.appendRow(
            {SheetCell{.text = tr("Folio ") + TexteDeuxChiffres(word.Folio + 1)},
             SheetCell{.text = word.Position}, SheetCell{.text = word.TypeObjet},
             SheetCell{.text = word.Nom}, SheetCell{.text = word.MotFR}});
    }
    const QFileInfo file(document.FileName);
    const auto path = chooseFileToSave(
        this, {.filter = tr("Fichier Excel 2007 XLSX|*.xlsx"),
               .fileName = file.absolutePath() + "/" + file.completeBaseName() + ".xlsx",
               .defaultSuffix = "xlsx"});
    // Giving up the file choice drops the workbook; the translation itself is not affected.
    if (!path)
        return;
    writeWorkbook(std::move(workbook), *path);
    journal().Titre(tr("Générer un fichier XLS des traductions"));
    journal().Texte(*path);
}

void TDlg183::endRun(const QElapsedTimer& clock)
{
    JournalBilan();
    journal().TerminerFin(false);
    MessageBilanJournal(windowTitle());
    // A run that went to its end may still have met warnings; the panel then points to the journal
    // in orange instead of announcing success.
    if (ErreurJournal.Nombre.Avertissement > 0) {
        setPanel(*panel_, tr("Erreur de traduction: Consulter le Journal"), "rgb(255, 170, 0)",
                 false);
        return;
    }
    progress_->hide();
    // French uses the singular for 0 and 1, so the plural starts at 2.
    const QString word = (outcome_.CtrTrad >= 2 ? tr("Textes") : tr("Texte")).toLower();
    setPanel(*panel_,
             tr("Traduction réalisée avec succès: ") + QString::number(outcome_.CtrTrad) + " " +
                 word + " " + "( " + elapsedText(clock.elapsed()) + " )",
             "rgb(0, 255, 0)", true);
}

void TDlg183::LancerTraduction(FolioDocument& document, bool confirmFirst, bool withWorkbook)
{
    // The run handles events while it works, so a second start could arrive before the first has
    // ended.
    if (running_)
        return;
    // Checked before the confirmation and before any state changes, so a refused start leaves the
    // journal, the last outcome and the document as they were.
    const TranslationChoice chosen = choice();
    if (!chosen.anyBox()) {
        AfficherMessage(tr("Il faut sélectionner au minimum un élément à traduire."));
        return;
    }
    if (confirmFirst &&
        !confirm(tr("Attention : les textes des éléments sélectionnés vont être remplacés\r"
                    "par les traductions proposées par ChatGPT.\r\r"
                    "Les textes d'origine seront définitivement perdus.\r\r"
                    "Il est recommandé de traduire une copie %1.\r\rPoursuivre  ?")
                     .arg(document.words().of)))
        return;

    running_ = true;
    QElapsedTimer clock;
    clock.start();
    const BusyCursor busy;
    RafraichirChild = true;
    // Before the workbook and the first request, which both read the record.
    takeRecord();
    // The outcome of the last run is cleared, as the word list and the count in the final message
    // are taken from it.
    outcome_ = {};
    std::optional<Workbook> workbook;
    if (withWorkbook && workbook_->isChecked()) {
        workbook.emplace();
        // Its sheet must be the first one, because the request below points at `sheets.front()`.
        // The second sheet is added once the run no longer needs that pointer.
        startWorkbook(*workbook, document);
    }
    startJournal(document);

    // The callbacks capture the dialog, and the request points into the local workbook; both
    // outlive the run, which ends inside this method.
    TranslationRequest request{
        .choice = chosen,
        .folios = scope_->folios(),
        .ownKinds = ownKinds_,
        .translate = [this](const QString& text) { return TraduireUnTexte(text); },
        .progress = [this](const QString& shown) { showProgress(shown); },
        .step = [this] { progress_->setValue(progress_->value() + 1); },
        .sheet = workbook ? &workbook->sheets.front() : nullptr};
    // At least 1, because Qt shows a range of 0 to 0 as an endless busy bar.
    progress_->setRange(0, std::max(1, translatedElementCount(document, request)));
    progress_->setValue(0);
    progress_->show();
    panel_->show();
    setPanel(*panel_, tr("Traduction"), "silver", false);
    keepPainting();
    try {
        // Works directly on `document` and fills `outcome_` as it goes; an Error skips the saving
        // of the workbook and the success message.
        LancerTraductionTextes(document, request, outcome_);
    } catch (const Error& error) {
        // What was translated stays; the journal and the panel say where it stopped.
        running_ = false;
        JournalBilan();
        journal().TerminerFin(false);
        setPanel(*panel_, tr("Erreur de traduction: Consulter le Journal"), "rgb(255, 170, 0)",
                 false);
        AfficherMessage(error.message(), MessageKind::Error);
        return;
    }
    if (workbook)
        saveWorkbook(*workbook, document);
    endRun(clock);
    running_ = false;
}

void TDlg183::translateDocument()
{
    // The progress bar and the panel are on the first page; started from another page, the run
    // would show nothing.
    pages()->setCurrentIndex(0);
    // One step of its own, which Cancel does not take back.
    Edit<EditorHost> edit(host_, windowTitle());
    LancerTraduction(edit.document(), true, true);
    // Reached after a failed run too, since LancerTraduction() catches the Error: the texts
    // translated before it stay and can be undone in one step.
    edit.commitIfChanged();
    host_.Rafraichir();
}

void TDlg183::previewTranslation()
{
    if (!confirm(
            tr("Attention : l'Aperçu consomme des jetons\rsur votre crédit.\r\rPoursuivre  ?")))
        return;
    // The translation is written into a clone, so the open document keeps its texts. The clone is
    // held here until the preview dialog has closed.
    const std::unique_ptr<FolioDocument> copy = host_.document().clone();
    // The user has just agreed to the cost, and no text of the real document is replaced, so
    // neither the second question nor the workbook is wanted.
    LancerTraduction(*copy, false, false);
    TParamApercuSchema173 texts = modificationPreview(
        *copy, tr("Nombre total de symboles: ") + QString::number(copy->ListS.size()));
    texts.PanApTitre = texts.Caption;
    texts.LabI0 = tr("Erreurs & Avertissements");
    texts.LabT2 = tr("Après modification");
    TDlg173(this, host_, *copy, copy->activeFolio(), texts).exec();
}

void TDlg183::testConfiguration()
{
    // The test must use what the fields show now, not the values last taken.
    takeRecord();
    try {
        CompletionResult result = TraduireUnTexte(testText_->text());
        NettoyerReponseChatGPT(result.text);
        information_->clear();
        information_->appendPlainText(ConfigAPIChatGPT.SourceLangName + "--> " +
                                      ConfigAPIChatGPT.TargetLangName);
        // Two ways to fail: an error reported in the result is shown in the information box with
        // its text, while a thrown Error goes to a message box.
        if (result.error) {
            information_->appendPlainText(tr("Erreur de traduction"));
            information_->appendPlainText(result.text);
        } else {
            information_->appendPlainText(tr("OK"));
            information_->appendPlainText(testText_->text() + "--> " + result.text);
        }
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

void TDlg183::listModels()
{
    information_->clear();
    information_->appendPlainText(tr("Liste des modèles"));
    try {
        // Leaving the try block ends the wait before the catch runs, so the message box opens with
        // the input filter already removed.
        ServiceWait wait(*this, *cancelButton(), wait_);
        const QStringList models = ListerModelesChatGPT(ConfigAPIChatGPT, waiting());
        for (const QString& model : models)
            information_->appendPlainText(model);
        information_->appendPlainText(tr("Nombre de modèles: ") + QString::number(models.size()));
        information_->appendPlainText(QString(modelRuleLength, '='));
        const QString wanted = model_->text();
        // Compared without regard to case, so "ABC" typed in the field matches a model listed as
        // "abc".
        const bool offered = models.contains(wanted, Qt::CaseInsensitive);
        information_->appendPlainText(wanted + ": " +
                                      (offered ? tr("OK") + " " + tr("Modèle disponible")
                                               : tr("Erreur") + " " + tr("Modèle non disponible")));
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

void TDlg183::showUsage()
{
    information_->clear();
    information_->appendPlainText(tr("Consommation du jour"));
    // Read once, so that the date shown and the date asked for agree even at midnight.
    const QDate today = QDate::currentDate();
    information_->appendPlainText(today.toString("dd'/'MM'/'yyyy"));
    try {
        ServiceWait wait(*this, *cancelButton(), wait_);
        const double hundredths = ConsommationDuJourChatGPT(ConfigAPIChatGPT, today, waiting());
        information_->appendPlainText(
            QString::number(hundredths / usageHundredths).replace('.', decimalSeparator()) + " $");
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

} // namespace quimbel
