/*
 * Gathers the options for PDF output and runs the generation from checks to finished files. Part
 * of the state lives in the controls and part in settings_, which the properties dialog edits in
 * place and which is loaded from and stored to the dialogs' settings file. loadSettings must come
 * after the controls are restored, because it reads two of the boxes to fill in the title and
 * date. generate then joins both halves into one job, writes it, and opens or mails the result as
 * the boxes ask.
 */
#include "core/editor/dialogs/output/print/pdf_page.h"

#include "core/editor/dialogs/output/output_checks.h"
#include "core/editor/dialogs/output/print/pdf_properties_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/output/pdf/pdf_job.h"
#include "core/widgets/dialog/file_chooser.h"

namespace quimbel {
namespace {

constexpr auto pdfSettingsSection = "WP-PDF";
/// A negative height is that of the characters, not of their cell, which makes them larger.
constexpr double cellsPerCharacterHeight = 1 / 0.895;

} // namespace

std::optional<QString> choosePdfFile(QWidget* parent, const EditorHost& host)
{
    // No value means that no file was chosen, on which generate stops before it writes anything.
    return chooseFileToSave(parent, {.filter = tr("Fichier Adobe PDF PDF|*.pdf"),
                                     .fileName = SansExtension(host.document().FileName) + ".pdf",
                                     .defaultSuffix = "pdf"});
}

PdfPage::PdfPage(const Form& page, EditorHost& host, SendByMail sendByMail)
    : host_(host), page_(page), sendByMail_(std::move(sendByMail))
{
    const Form files = page.group(tr("Générer"), 2);
    // Only this radio button is kept: the two exclude each other, so generate takes "not checked"
    // to mean a file per folio.
    singleFile_ = files.radio("RBPdfUnique", tr("Un unique fichier PDF"));
    files.radio("RBPdfParFolio", tr("Un fichier PDF par folio"));

    const Form after = page.group(tr("Après la génération"), 2);
    open_ = after.check("CBPdfOuvrir", tr("Ouvrir le fichier PDF généré"));
    mail_ =
        after.check("CBPdfMail", tr("Envoyer le PDF généré par mail")).enabled(bool(sendByMail_));

    const Form advanced = page.group(tr("Avancé"), 2);
    outlinedTexts_ = advanced.check("CBPdfCourbe", tr("Texte: Convertir en courbe"));
    negativeHeights_ = advanced.check("CBPdfNegatif", tr("Texte: Hauteur négative"));

    addLinks(page.group(tr("Liens actifs")));
    addInformation(page.group(tr("Information")));
    page.button("BtnPdfDefaut", tr("Défaut"), [this] { reset(); });
}

void PdfPage::addLinks(const Form& group)
{
    const Form references = group.grid(2);
    folioReferences_ = references.check("CBPdfRenvoi", tr("Renvois de folio"));
    crossReferences_ = references.check("CBPdfRefC", tr("Références croisées"));
    folioLists_ = group.check("CBPdfListe", tr("Liste des folios ( Tableau )"));
    folioColumn_ =
        group.indented().number("SNPdfColonne", tr("Colonne du numéro des folios:"),
                                {.min = 1, .max = 10, .value = 1, .hint = tr("Colonne n°")});
    // Matches the box, which starts unticked; from then on the handler below keeps the two in
    // step.
    folioColumn_->hide();
    folioLists_.onChange([this] { folioColumn_->setVisible(folioLists_->isChecked()); });
}

void PdfPage::addInformation(const Form& group)
{
    const Form row = group.row();
    titleIsFileName_ = row.check("CBPdfTitre", tr("Titre = Nom du fichier"));
    dated_ = row.check("CBPdfDate", tr("Actualiser la date"));
    row.stretch();
    const auto edit = [this] {
        PdfPropertiesDialog(page_, settings_, PdfPropertiesDialog::information).exec();
    };
    row.button("BtnPdfInfo", tr("Modifier..."), edit).tip(tr("Propriétés avancées PDF"));
}

void PdfPage::reset()
{
    // The sweep below finds check boxes only, at any depth of the page, so the radio button needs
    // its own line. Unticking the folio lists also hides the column field through its handler. The
    // texts and rights held in settings_ are left as they are.
    singleFile_->setChecked(true);
    for (QCheckBox* box : page_->findChildren<QCheckBox*>())
        box->setChecked(false);
    folioColumn_.set(1);
}

void PdfPage::loadSettings()
{
    settings_ = loadPdfSettings(CheminFichierIni(SettingsFile::Dialogs), pdfSettingsSection);
    PdfInformation& information = settings_.information;
    // Defaults fill only the empty fields, so a producer or author that was stored earlier is
    // kept.
    if (information.producer.isEmpty())
        information.producer = NomEditeur();
    if (information.author.isEmpty())
        information.author = NomLogiciel() + ' ' + TexteVersionLogiciel();
    // A new document or an empty title forces the file name in; otherwise a stored title stays
    // unless the box asks for the file name.
    updateInformation(host_.isNewFile() || information.title.isEmpty());
}

void PdfPage::storeSettings() const
{
    storePdfSettings(CheminFichierIni(SettingsFile::Dialogs), pdfSettingsSection, settings_);
}

void PdfPage::updateInformation(bool forceTitle)
{
    if (forceTitle || titleIsFileName_->isChecked())
        settings_.information.title = fileNameOf(host_.document().FileName);
    // Unticked, the date becomes a null QDateTime, which also drops any date held before.
    settings_.information.date = dated_->isChecked() ? QDateTime::currentDateTime() : QDateTime();
}

void PdfPage::editProperties()
{
    PdfPropertiesDialog(page_, settings_, PdfPropertiesDialog::general).exec();
}

bool PdfPage::hasPasswords()
{
    // Holds a reference to the protection settings, so the second call sees what the dialog has
    // changed in the meantime.
    const auto missing = [&rights = settings_.protection] {
        return rights.encrypted && rights.passwordLost;
    };
    if (missing())
        PdfPropertiesDialog(page_, settings_, PdfPropertiesDialog::protection).exec();
    return !missing();
}

void PdfPage::generate(const TSetFolio& folios, PrintStyle style)
{
    // The order matters: the column is validated only while its field is in use, then the
    // passwords are asked for, and the check that may delete objects from the document comes last,
    // so an earlier refusal leaves the document untouched.
    if ((folioLists_->isChecked() && !validateControls(page_)) || !hasPasswords() ||
        !checkBeforePrinting(host_, folios, tr("La génération PDF peut poser problème.")))
        return;
    const std::optional<QString> path = choosePdfFile(page_, host_);
    if (!path)
        return;

    // Done again at this point so that the date is that of the generation and not of the opening
    // of the dialog.
    updateInformation(false);
    settings_.modes = PdfSettings::exactTextPositioning | PdfSettings::clipRectSupport |
                      (outlinedTexts_->isChecked() ? PdfSettings::textAsGlyphs : 0);
    // Changes only this call's copy of the style. The factor 1 / 0.895 is about 1.117, which makes
    // texts some 12 % higher.
    if (negativeHeights_->isChecked())
        style.painting.settings.CoefTexte = cellsPerCharacterHeight;
    // Keeps the size and orientation of the printer's page and lets its other fields fall back to
    // their defaults.
    if (const std::optional<TPage> paper = style.fittedTo)
        style.fittedTo = {.X = paper->X, .Y = paper->Y, .Orientation = paper->Orientation};

    const PdfOutcome outcome = writePdf({.sheets = sheetsOf(host_.document(), folios),
                                         .style = style,
                                         .settings = settings_,
                                         .links = {.folioReferences = folioReferences_->isChecked(),
                                                   .crossReferences = crossReferences_->isChecked(),
                                                   .folioLists = folioLists_->isChecked(),
                                                   .folioColumn = folioColumn_.value(1)},
                                         .filePerFolio = !singleFile_->isChecked()},
                                        *path);
    if (outcome.columnMissing) {
        AfficherMessage(tr("Liens actifs / Liste des folios ( Tableau ): \r\r"
                           "Colonne du numéro des folios:: Cette colonne est introuvable"));
    }
    // With a file per folio, only the first one is opened.
    if (open_->isChecked())
        OuvrirFichier(outcome.files.value(0));
    // The function is tested as well as the box, since calling an empty std::function throws.
    if (mail_->isChecked() && sendByMail_)
        sendByMail_(*path, outcome.files, tr("Les fichiers PDF des folios"));
}

} // namespace quimbel
