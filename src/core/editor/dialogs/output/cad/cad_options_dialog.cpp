/*
 * Builds the pages of the CAD export options around one option record, which the caller takes
 * after OK. The constructor fills that record from the options file before it binds the pages to
 * its fields. On OK, validate() can test the layer names that the controls hold, and the button of
 * the settings page runs checkImages(), which reports on the document's pictures.
 */
#include "core/editor/dialogs/output/cad/cad_options_dialog.h"

#include "core/editor/dialogs/output/cad/cad_option_pages.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/linked_files.h"

namespace quimbel {
TDlg161ZV::TDlg161ZV(EditorHost& host, bool checkLayerNames, const CadOptionForm& form)
    : FormDialog(host.widget(), form.dialogName, tr("Exportation DXF ( et autres formats )")),
      host_(host), form_(form), Dlg161_VerifierLayerName(checkLayerNames)
{
    setHelpTopic(form.helpTopic);
    LireOptionCAD(CADOption, CheminFichierIni(SettingsFile::Options), *form.options);
    addSettingsPage(addPage(form.settingsTitle), CADOption, form.junctionFactor,
                    [this] { checkImages(); });
    addLayerPage(addPage(tr("Calque")), CADOption, form);
    const QString text = tr("Avancé ( 1 )");
    addTextPage(addPage(text), CADOption, text);
    const QString content = tr("Avancé ( 2 )");
    addContentPage(addPage(content), CADOption, content, form);
    rememberState({.controls = false, .placement = true});
}

void TDlg161ZV::checkImages()
{
    const QString operation = tr("Vérification de la présence des images");
    beginJournalReport(host_.document().FileName, operation);
    // A picture found beside the document is linked to it there: an undo step of its own.
    Edit relink(host_, operation);
    VerifierFichierImage(relink.document(),
                         {.ShowListe = true, .Avertissement = false, .Titre = true});
    relink.commitIfChanged();
    journal().Terminer(true);
}

bool TDlg161ZV::validate()
{
    if (!Dlg161_VerifierLayerName)
        return true;
    // store() writes the controls into CADOption, the record they are bound to, so the old values
    // are set aside first. After the swap `checked` holds what the controls show and CADOption is
    // back as it was, so a refusal leaves option() unchanged.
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
