#include "core/editor/dialogs/output/exports/drawing_export_page.h"

#include "core/editor/dialogs/output/exports/metafile_painting.h"
#include "core/editor/dialogs/output/exports/target_folder.h"
#include "core/editor/dialogs/output/output_checks.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/translate.h"
#include "core/output/pictures/metafile_job.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
namespace {

void exportDrawings(const EditorHost& host, const TSetFolio& folios, const QString& folder,
                    MetafileChoices choices, const QString& title)
{
    beginJournalReport(host.document().FileName, title);
    journal().Titre(title, tr("Création de fichiers WMF, EMF et autres formats"));
    journal().SousTitre(tr("Dossier de sauvegarde: "), folder);
    journal().SousTitre(tr("Liste des fichiers WMF & EMF créés: "));
    writeMetafiles(sheetsOf(host.document(), folios), folder, choices, metafilePainting(host));
    journal().Terminer(true);
}

} // namespace

void addDrawingExport(const Form& page, EditorHost& host, FormDialog& dialog,
                      const Callback& openMetafileOptions, const Callback& editTexts)
{
    const FolioScope* scope =
        page.group(tr("Exporter"))
            .add(new FolioScope(host, dialog,
                                {.suffix = "E", .key = "setfolioE", .required = false}));
    const auto target = addTargetFolder(page.group(tr("Dossier cible")), host, "path",
                                        tr("Sélectionner le dossier cible"));

    const Form formats = page.group(tr("Format des fichiers")).row(tr("Windows"));
    const auto wmf = formats.check("CBWMF", "WMF");
    const auto emf = formats.check("CBEMF", "EMF");
    formats.button("BtnOptionsWMF", tr("Options ( WMF / EMF )"), openMetafileOptions)
        .enabled(bool(openMetafileOptions));
    page.group(tr("Avancé"))
        .button("BtnTextes", tr("Editer les textes..."), editTexts)
        .enabled(bool(editTexts));

    const auto create = [=, &host, &dialog] {
        const MetafileChoices choices{wmf->isChecked(), emf->isChecked(),
                                      host.options().Edition.ExportForcerCAP};
        const std::optional<QString> folder = existingFolder(*target);
        if (!scope->validate(tr("Export DXF et autres / Exporter")))
            return;
        if (!choices.wmf && !choices.emf)
            AfficherMessage(tr("Format des fichiers: Il faut sélectionner au moins un format."));
        else if (!folder)
            AfficherMessage(tr("Répertoire non valide: ") + target->path());
        else if (settleObjectsOutside(host, scope->folios()))
            exportDrawings(host, scope->folios(), *folder, choices, dialog.windowTitle());
    };
    page.button("BtnCreer", tr("Créer les fichiers"), create, "document-export");
}

} // namespace quimbel
