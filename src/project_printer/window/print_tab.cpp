/*
 * Builds the printing and PDF groups and turns their widgets into the values that a run needs. The
 * simple choices are read from the widgets on request, while the advanced PDF properties live in
 * settings_, which is loaded at construction, handed to the properties dialog and written back by
 * storePdfSettings(). The print and PDF buttons only call the hooks, so the run itself is up to
 * the owner, who collects the choices through the getters.
 */
#include "project_printer/window/print_tab.h"

#include "core/editor/dialogs/output/print/pdf_properties_dialog.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/number_field.h"

#include <QCheckBox>
#include <QRadioButton>

namespace quimbel::tessup {
namespace {

constexpr auto pdfSettingsSection = "WP-PDF";
constexpr int mostCopies = 100;

} // namespace

PrintTab::PrintTab(const Form& page, PrintTabHooks hooks) : hooks_(std::move(hooks)), page_(page)
{
    buildPrinting(page.group(tr("Impression")));
    buildPdf(page.group(tr("Fichier PDF")));
    settings_ = loadPdfSettings(CheminFichierIni(SettingsFile::Dialogs), pdfSettingsSection);
    // Only empty fields get a default, so a producer or author kept in the settings file wins over
    // the program's own names.
    if (settings_.information.producer.isEmpty())
        settings_.information.producer = NomEditeur();
    if (settings_.information.author.isEmpty())
        settings_.information.author = NomLogiciel() + ' ' + TexteVersionLogiciel();
}

void PrintTab::buildPrinting(const Form& group)
{
    const Form row = group.row();
    copies_ =
        row.number("SNNbCopie", tr("Nombre de copie"), {.min = 1, .max = mostCopies, .value = 1});
    collated_ = row.check("CBAss", tr("Copie assemblée"));
    row.stretch();
    row.button(
        "BtnImprimer", tr("Imprimer"), [this] { hooks_.print(); }, "document-print");
}

void PrintTab::buildPdf(const Form& group)
{
    const Form files = group.grid(2);
    singleFile_ = files.radio("RBPDF1", tr("Un unique fichier PDF"));
    singleFile_->setChecked(true);
    // This button needs no member: the two exclude each other, so pdfChoices() takes an unchecked
    // singleFile_ as one file per folio.
    files.radio("RBPDF2", tr("Un fichier PDF par folio"));
    open_ = files.check("CB13", tr("Ouvrir le fichier PDF généré"));
    mail_ = files.check("CB12", tr("Envoyer le PDF généré par mail"));
    outlinedTexts_ = files.check("CB14a", tr("Texte: Convertir en courbe"));
    negativeHeights_ = files.check("CB14b", tr("Texte: Hauteur négative"));
    buildLinks(group.group(tr("Liens actifs ( schéma uniquement )")));

    const Form row = group.row();
    row.stretch();
    // The handler reads settings_ at the click, which is why the constructor can load them after
    // this button has been made.
    row.iconButton("BtnPDFProprietes", "configure", tr("Propriétés avancées PDF"), [this] {
        PdfPropertiesDialog(page_, settings_, PdfPropertiesDialog::general).exec();
    });
    row.button(
        "BtnPDF", tr("Génerer"), [this] { hooks_.writePdf(); }, "document-export");
}

void PrintTab::buildLinks(const Form& group)
{
    const Form boxes = group.row();
    folioReferences_ = boxes.check("CB15a", tr("Renvois de folio"));
    crossReferences_ = boxes.check("CB15b", tr("Références croisées"));
    folioLists_ = boxes.check("CB15c", tr("Liste des folios ( Tableau )"));
    boxes.stretch();
    // The title position is a choice of its own, apart from the pair for one file or one per
    // folio, so its buttons start a new set.
    group.newRadioSet();
    const Form titles = group.indented().row();
    titleAtTop_ = titles.radio("RBTitre1", tr("Titre en haut"));
    titleAtTop_->setChecked(true);
    titles.radio("RBTitre2", tr("Titre en bas ou absent"));
    titles.stretch();
}

bool PrintTab::copiesValid() const
{
    return copies_->ValeurValide(true);
}

int PrintTab::copies() const
{
    // The 1 stands in when the field yields no number; callers that want the user warned ask
    // copiesValid() first.
    return int(copies_->number().value_or(1));
}

bool PrintTab::collated() const
{
    return collated_->isChecked();
}

QString PrintTab::collatedCaption() const
{
    return collated_->text();
}

PdfChoices PrintTab::pdfChoices() const
{
    using Rows = LinkChoices::ListRows;
    return {.open = open_->isChecked(),
            .filePerFolio = !singleFile_->isChecked(),
            .mail = mail_->isChecked(),
            .negativeHeights = negativeHeights_->isChecked(),
            .links = {.folioReferences = folioReferences_->isChecked(),
                      .crossReferences = crossReferences_->isChecked(),
                      .folioLists = folioLists_->isChecked(),
                      .folioListRows =
                          titleAtTop_->isChecked() ? Rows::titleAtTop : Rows::noTitleAtTop}};
}

PdfSettings PrintTab::pdfSettings()
{
    // The modes are assigned afresh rather than added to the old ones, so unticking the outline
    // box drops textAsGlyphs again. The first two are set for each run, whatever settings_ held
    // before.
    settings_.modes = PdfSettings::exactTextPositioning | PdfSettings::clipRectSupport |
                      (outlinedTexts_->isChecked() ? PdfSettings::textAsGlyphs : 0);
    return settings_;
}

void PrintTab::storePdfSettings() const
{
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    quimbel::storePdfSettings(CheminFichierIni(SettingsFile::Dialogs), pdfSettingsSection,
                              settings_);
}

} // namespace quimbel::tessup
