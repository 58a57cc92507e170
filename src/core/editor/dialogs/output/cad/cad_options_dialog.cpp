#include "core/editor/dialogs/output/cad/cad_options_dialog.h"

#include "core/editor/dialogs/output/cad/cad_option_pages.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/linked_files.h"

namespace quimbel {
namespace {

NumberOptions coefficientField(double defaultValue)
{
    return {.min = 0.1, .max = 5, .step = 0.1, .decimals = 2, .defaultValue = defaultValue};
}

} // namespace

TDlg161ZV::TDlg161ZV(EditorHost& host, bool checkLayerNames, const CadOptionForm& form)
    : FormDialog(host.widget(), form.dialogName, tr("Exportation DXF ( et autres formats )")),
      host_(host), form_(form), Dlg161_VerifierLayerName(checkLayerNames)
{
    setHelpTopic(form.helpTopic);
    LireOptionCAD(CADOption, CheminFichierIni(SettingsFile::Options), *form.options);
    addSettingsPage(addPage(form.settingsTitle));
    addLayerPage(addPage(tr("Calque")), CADOption, form);
    const QString text = tr("Avancé ( 1 )");
    addTextPage(addPage(text), CADOption, text);
    const QString content = tr("Avancé ( 2 )");
    addContentPage(addPage(content), CADOption, content, form);
    rememberState({.controls = false, .placement = true});
}

void TDlg161ZV::addSettingsPage(const Form& page)
{
    page.group(tr("Qualité"))
        .radios("RGQualite", {},
                {{TQualite::qFilaire, tr("Mode Filaire"), "RBQF"},
                 {TQualite::qAmeliore, tr("Mode Amélioré"), "RBQA"}})
        .bind(CADOption.Qualite);

    const Form sizes = page.group(tr("Coefficient"));
    TCADOption::TCoefficient& coefficient = CADOption.Coefficient;
    sizes.number("SNTexte", tr("Texte"), coefficientField(0.65)).bind(coefficient.Texte);
    sizes.number("SNWidth", tr("Trait"), coefficientField(1)).bind(coefficient.Width);
    if (form_.junctionFactor)
        sizes.number("SNJonction", tr("Jonction"), coefficientField(1)).bind(coefficient.Jonction);

    const Form colours = page.group(tr("Couleur"));
    colours.radio("RBColorO", tr("Les couleurs d'origine des objets"))
        .bind(CADOption.Couleur.Origine, true);
    const auto single = colours.radio("RBColorU", tr("Une couleur unique pour tous les objets"))
                            .bind(CADOption.Couleur.Origine, false);
    colours.indented().color("ColorPanel1", {}).bind(CADOption.Couleur.Unique).enabledBy(single);

    addImages(page);
    page.check("CBOuvrir", tr("Ouvrir le 1er fichier DXF généré"))
        .bind(CADOption.OuvrirFichierApres);
}

void TDlg161ZV::addImages(const Form& page)
{
    using Link = TCADOption::TLien;
    const Form images = page.group(tr("Image"));
    images.check("CBIm1", tr("Copier les images dans le dossier cible"))
        .bind(CADOption.Image.CopierFichier);
    images
        .radios("RGIm", {},
                {{Link::CheminActuel, tr("Ne rien modifier ( Chemin absolu actuel )"), "RBIm1"},
                 {Link::NomSeul, tr("Supprimer les liens ( Aucun chemin )"), "RBIm2"},
                 {Link::DossierCible, tr("Modifier: Chemin absolu du dossier cible"), "RBIm3"}})
        .bind(CADOption.Image.ModeGestionLien);
    images.button("BitBtn1", tr("Vérifier la présence des images"), [this] {
        const QString operation = tr("Vérification de la présence des images");
        beginJournalReport(host_.document().FileName, operation);
        // A picture found beside the document is linked to it there: an undo step of its own.
        Edit relink(host_, operation);
        VerifierFichierImage(relink.document(),
                             {.ShowListe = true, .Avertissement = false, .Titre = true});
        relink.commitIfChanged();
        journal().Terminer(true);
    });
    // Symbols carry no PNG textures in this suite: the check has nothing to look at.
    const Form textures = images.row();
    textures.label(tr("Présence des textures PNG des symboles")).enabled(false);
    textures.button("BitBtn2", tr("Vérifier la présence des textures"), [] {}).enabled(false);
}

bool TDlg161ZV::validate()
{
    if (!Dlg161_VerifierLayerName)
        return true;
    TCADOption checked = CADOption;
    store();
    std::swap(checked, CADOption);
    QStringList report;
    if (VerifierNomsFoliosCalques(host_.document(), {host_.activeFolio()}, checked, report,
                                  *form_.options))
        return true;
    return refuse(tr("Exportation au format DXF, DWG et autres formats: \rCertains noms de calque "
                     "sont incorrects ( ou vides ).\r\rListe des folios et/ou des noms de calques "
                     "incorrects: ") +
                  "\r" + report.join("\r"));
}

} // namespace quimbel
