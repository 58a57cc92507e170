/*
 * Builds the page that exports chosen folios as metafiles and as CAD formats, and runs the export
 * from its button. A click reads the controls, makes its checks in turn, opens one report, writes
 * the metafiles and hands the other formats to the CAD export. The options file links this page to
 * the options dialog: the dialog's button saves there, and each run reads it again. The report is
 * closed after the last file, or when an Error passes through.
 */
#include "core/editor/dialogs/output/exports/drawing_export_page.h"

#include "core/editor/dialogs/output/cad/cad_export_run.h"
#include "core/editor/dialogs/output/cad/cad_options_dialog.h"
#include "core/editor/dialogs/output/exports/target_folder.h"
#include "core/editor/dialogs/output/metafile_painting.h"
#include "core/editor/dialogs/output/output_checks.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/output/cad/cad_export_job.h"
#include "core/output/pictures/metafile_job.h"
#include "core/widgets/dialog/form_dialog.h"

#include <QApplication>
#include <QScopeGuard>

namespace quimbel {
namespace {

/// The formats that go through a CAD drawing.
struct CadFormatBoxes {
    QCheckBox* dxf;
    QCheckBox* dwg;
    QCheckBox* svg;
    QCheckBox* plt;
    QCheckBox* cgm;
    QCheckBox* pdf;

    // DXF counts like the other five, so ticking it alone is enough to start the CAD export.
    bool anyChecked() const
    {
        return std::ranges::any_of(std::array{dxf, dwg, svg, plt, cgm, pdf},
                                   [](const QCheckBox* box) { return box->isChecked(); });
    }

    /// Those of the options file, for these formats; they are not saved.
    TCADOption options(const QString& folder, const CadOptionTable& table) const
    {
        TCADOption option;
        LireOptionCAD(option, CheminFichierIni(SettingsFile::Options), table);
        // The page's choices have to come after LireOptionCAD(), which fills the same record and
        // would undo them.
        option.DossierCible = folder;
        option.FormatDXF.Inclure = dxf->isChecked();
        // The whole record is replaced, so a format wanted in the options file but not ticked here
        // is left out. With only PDF ticked, FormatDXF.Inclure is false, PDF is true and the other
        // four are false.
        option.FormatAutre = {.DWG = dwg->isChecked(),
                              .PLT = plt->isChecked(),
                              .PDF = pdf->isChecked(),
                              .CGM = cgm->isChecked(),
                              .SVG = svg->isChecked()};
        return option;
    }
};

/// The options button goes under the six boxes: beside them, the row is wider than a small screen.
CadFormatBoxes addCadFormats(const Form& group, EditorHost& host, const CadOptionForm& form)
{
    const Form row = group.row(tr("Autres formats"));
    const CadFormatBoxes boxes{row.check("CBDXF", "DXF"), row.check("CBDWG", "DWG"),
                               row.check("CBSVG", "SVG"), row.check("CBPLT", "PLT"),
                               row.check("CBCGM", "CGM"), row.check("CBPDF", "PDF")};
    row.stretch();
    const Form buttons = group.row();
    buttons.stretch();
    // `host` and `form` are captured by reference for later clicks, so both must outlive the page.
    buttons.button("BtnOptionsCAD", tr("Options ( Autres formats )"), [&host, &form] {
        // With false, validate() accepts any layer names on OK. The options are saved only when
        // run() returns true, so cancelling leaves the file as it was.
        TDlg161ZV options(host, false, form);
        if (options.run())
            EcrireOptionCAD(options.option(), CheminFichierIni(SettingsFile::Options),
                            *form.options);
    });
    return boxes;
}

/// One report for the run: the metafiles, then what the CAD export adds to it.
void beginReport(const EditorHost& host, const QString& folder, const QString& title,
                 const QString& subject)
{
    JournalDebutOperation(tr("Exportation au format DXF, DWG et autres formats"));
    // Clearing comes before the header and the titles, which it would otherwise erase.
    journal().EffacerTout();
    journal().SetEnTete(LogicielActif(), host.document().FileName, title);
    journal().Titre(title, subject);
    journal().SousTitre(tr("Dossier de sauvegarde: "), folder);
}

void exportDrawings(const EditorHost& host, const TSetFolio& folios, const QString& folder,
                    MetafileChoices choices)
{
    // The heading goes into the report that beginReport() has opened, so this must run before the
    // report is closed.
    journal().SousTitre(tr("Liste des fichiers WMF & EMF créés: "));
    writeMetafiles(sheetsOf(host.document(), folios), folder, choices, metafilePainting(host));
}

} // namespace

void addDrawingExport(const Form& page, EditorHost& host, FormDialog& dialog,
                      const Callback& openMetafileOptions, const Callback& editTexts,
                      const CadOptionForm& form, const DrawingExportSetup& setup)
{
    const FolioScope* scope =
        page.group(tr("Exporter"))
            .add(new FolioScope(host, dialog,
                                {.suffix = "E", .key = "setfolioE", .required = false}));
    const auto target = addTargetFolder(page.group(tr("Dossier cible")), host, "path",
                                        tr("Sélectionner le dossier cible"));

    const Form formats = page.group(tr("Format des fichiers"));
    const Form windows = formats.row(tr("Windows"));
    const auto wmf = windows.check("CBWMF", "WMF");
    const auto emf = windows.check("CBEMF", "EMF");
    windows.stretch();
    windows.button("BtnOptionsWMF", tr("Options ( WMF / EMF )"), openMetafileOptions)
        .enabled(bool(openMetafileOptions));
    const CadFormatBoxes cad = addCadFormats(formats, host, form);
    page.group(tr("Avancé"))
        .button("BtnTextes", tr("Editer les textes..."), editTexts)
        .enabled(bool(editTexts));

    // `scope`, `target` and the boxes are handles copied into the function, so a click reads what
    // the controls show at that moment. `setup` is copied as well, because its default argument is
    // a temporary that ends with the call to addDrawingExport().
    const auto create = [=, &host, &dialog, &form] {
        const MetafileChoices choices{wmf->isChecked(), emf->isChecked(),
                                      host.options().Edition.ExportForcerCAP};
        const bool ExportFormat_WMF_EMF = choices.wmf || choices.emf;
        const bool ExportFormat_CAD = cad.anyChecked();
        // A bad folder is only noted here. Its message comes after the checks of the folios and
        // the formats, so at most one of the two messages below is shown per click.
        const std::optional<QString> folder = existingFolder(*target);
        if (!scope->validate(tr("Export DXF et autres / Exporter")))
            return;
        if (!ExportFormat_WMF_EMF && !ExportFormat_CAD)
            AfficherMessage(tr("Format des fichiers: Il faut sélectionner au moins un format."));
        else if (!folder)
            AfficherMessage(tr("Répertoire non valide: ") + target->path());
        else if (settleObjectsOutside(host, scope->folios())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Qt stacks override cursors, so the one set above needs its own restore. The guard
            // does it on return and when an exception leaves the block.
            const auto restored = qScopeGuard(QApplication::restoreOverrideCursor);
            beginReport(host, *folder, dialog.windowTitle(), setup.reportTitle);
            try {
                if (ExportFormat_WMF_EMF)
                    exportDrawings(host, scope->folios(), *folder, choices);
                if (ExportFormat_CAD) {
                    if (setup.noteInEachRun)
                        clearOtherFormatsNote();
                    exportCadFiles(host, scope->folios(), cad.options(*folder, *form.options), true,
                                   *form.options, setup.wrongLayerNames);
                }
            } catch (const Error&) {
                // The report holds the failure: it is closed all the same.
                journal().Terminer(true);
                // Passed on, so that whoever handles errors above the button still learns of the
                // failure.
                throw;
            }
            journal().Terminer(true);
        }
    };
    page.button("BtnCreer", tr("Créer les fichiers"), create, "document-export");
}

} // namespace quimbel
