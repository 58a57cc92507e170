/*
 * Runs the CAD export from the editor: checks first, then the export job, then the opening of a
 * result. The menu command collects the options and the folder, stores them and calls
 * exportCadFiles with the active folio alone. That function can also be called with a set of
 * folios and inside a journal report already begun by its caller. A refused check ends it with
 * false, while an Error passes through it and is shown by the menu command.
 */
#include "core/editor/dialogs/output/cad/cad_export_run.h"

#include "core/editor/dialogs/output/cad/cad_options_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/font_checks.h"
#include "core/output/cad/cad_export_job.h"
#include "core/render/paint_options.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QFileInfo>

namespace quimbel {
namespace {

QString operationText()
{
    return tr("Exportation au format DXF, DWG et autres formats");
}

/// Empty fonts and fonts missing here can make files that CAD programs refuse.
bool acceptMissingFonts(EditorHost& host)
{
    // A count of zero means that no font is empty or missing, so the user is not asked.
    if (InformerPoliceAbsente(host.document()) == 0)
        return true;
    const QString of = host.document().words().of;
    if (!confirm(tr("Certains objets %1 ont une police vide et/ou absente sur cet "
                    "ordinateur.\rLes fichiers DXF et/ou DWG générés peuvent donc poser des "
                    "problèmes\rlors de leur ouverture, voir être non valides.\r\rVoir l'onglet "
                    "Police pour remplacer les polices vides et/ou absentes.\r\rConsulter le "
                    "Journal pour plus de détails.\r\rPoursuivre  ?")
                     .arg(of)))
        return false;
    // Written only once the user has chosen to go on, so the journal keeps a trace of the accepted
    // risk next to the export.
    JournalErreurImportante(
        true,
        {tr("Certains objets %1 ont une police vide et/ou absente sur cet ordinateur.").arg(of),
         tr("Les fichiers DXF et/ou DWG générés peuvent donc poser des problèmes"),
         tr("Voir l'onglet Police pour remplacer les polices vides et/ou absentes"),
         tr("lors de leur ouverture, voir être non valides.")});
    return true;
}

bool acceptLayerNames(const EditorHost& host, const TSetFolio& folios, const TCADOption& option,
                      const CadOptionTable& table, const QString& wrongLayerNames)
{
    QStringList report;
    // The check fills the report with the faulty folios and layer names, which the message then
    // lists one per line. Unlike the font check, this one leaves the user no way to continue.
    if (VerifierNomsFoliosCalques(host.document(), folios, option, report, table))
        return true;
    AfficherMessage(operationText() + ": \r" + wrongLayerNames +
                    tr("\r\rListe des folios et/ou des noms de calques incorrects: ") + "\r" +
                    report.join("\r"));
    return false;
}

/// Only a file that the export wrote: never an older one of the same name.
void openFirstFile(const CadExportOutcome& outcome)
{
    const auto dxf = std::ranges::find_if(
        outcome.files, [](const QString& path) { return ExtensionEgale(path, ".dxf"); });
    // Prefers the first DXF file, wherever it stands in the list, and falls back on the first file
    // of another format. For a.dwg followed by a.dxf, a.dxf is opened. If nothing was written,
    // value(0) gives an empty path instead of reading past the end, and the test below then opens
    // nothing.
    const QString first = dxf != outcome.files.end() ? *dxf : outcome.files.value(0);
    if (QFileInfo(first).isFile())
        OuvrirFichier(first);
}

} // namespace

QString wrongLayerNamesText()
{
    return tr("Certains noms de calque sont incorrects ( ou vides ).");
}

bool exportCadFiles(EditorHost& host, const TSetFolio& folios, const TCADOption& option,
                    bool continuesReport, const CadOptionTable& table,
                    const QString& wrongLayerNames)
{
    // The report begins before the checks, so that it keeps what they find.
    if (!continuesReport)
        beginJournalReport(host.document().FileName, operationText());
    // The fonts come first: if the user stops there, the layer names are not checked.
    if (!acceptMissingFonts(host) ||
        !acceptLayerNames(host, folios, option, table, wrongLayerNames)) {
        // A report that the caller began is the caller's to end.
        if (!continuesReport)
            journal().Terminer(true);
        return false;
    }
    // Taken once, so that the settings and the resolver of the job come from the same preview
    // options.
    const PaintOptions painting = host.previewOptions();
    // The job is told to continue the report in both cases, because by now one is open: begun
    // either above or by the caller. Letting the job start its own would separate the export from
    // the findings of the checks.
    const CadExportJob job{.document = &host.document(),
                           .option = option,
                           .painting = painting.settings,
                           .resolver = painting.resolver,
                           .continuesReport = true,
                           .words = {.otherFormatsNote = CadReportWords::otherFormatsNoteFor(
                                         host.document().words().the)}};
    const CadExportOutcome outcome = exportCadFolios(job, folios);
    if (option.OuvrirFichierApres)
        openFirstFile(outcome);
    return true;
}

void MenuExporterDXFFolio(EditorHost& host, const CadOptionForm& form)
{
    TDlg161ZV dialog(host, true, form);
    if (!dialog.run())
        return;
    // A copy, so the folder and the forced DXF format below do not change the dialog's own option.
    TCADOption option = dialog.option();
    const auto folder = SelectionnerDir(host.widget(), option.DossierCible, false,
                                        tr("Sélectionner le dossier de destination"));
    // Cancelling the folder choice leaves the stored options untouched.
    if (!folder)
        return;
    option.DossierCible = AjouterSeparateurChemin(*folder);
    // Stored before DXF is forced on, so the settings file keeps the user's own choice of formats.
    // It also comes before the export, so a failed export does not lose the options.
    EcrireOptionCAD(option, CheminFichierIni(SettingsFile::Options), *form.options);
    // The command is the folio's DXF export, whatever other formats the options add.
    option.FormatDXF.Inclure = true;
    try {
        exportCadFiles(host, {host.activeFolio()}, option, false, *form.options);
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

} // namespace quimbel
