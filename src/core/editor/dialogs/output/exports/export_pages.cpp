/*
 * Builds two pages that write files from a document at the click of a button: placed symbols as
 * library files, and chosen folios as PNG pictures. In both, the click checks the controls, opens
 * a report in the journal, writes the files and closes the report. saveSymbols() closes its own
 * report, whereas exportPictures() leaves that to the function that calls it. `showJournal` is
 * asked only once the writing is over, since its answer goes into the closing call.
 */
#include "core/editor/dialogs/output/exports/export_pages.h"

#include "core/editor/dialogs/output/exports/target_folder.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/output/pictures/png_job.h"
#include "core/output/symbol_files.h"
#include "core/widgets/dialog/form_dialog.h"

#include <QApplication>
#include <QScopeGuard>

namespace quimbel {
namespace {

void saveSymbols(const FolioDocument& document, const QString& folder, SymbolFileName naming,
                 const std::function<bool()>& showJournal)
{
    beginJournalReport(document.FileName, tr("Sauvegarde des symboles"));
    journal().Titre(tr("Dossier de sauvegarde"), folder);
    const SymbolFilesWritten files = writeSymbolFiles(document.ListS, folder, naming);
    // One refused file is enough for this branch. With 10 written and 1 refused, the report gets
    // the count of 1, the journal is closed with true without asking `showJournal`, and the
    // success message is skipped.
    if (files.refused > 0) {
        journal().LigneVide();
        journal().Texte(tr("Nombre de fichier(s) non créé(s): %1").arg(files.refused), clRed,
                        fsBold);
        journal().Terminer(true);
        return;
    }
    // A single arg() call fills %1 and %2 in one pass, so a folder name that holds "%1" stays as
    // it is. The count is made a string because this form of arg() takes strings.
    AfficherMessage(tr("Opération terminée avec succès.\r\rNombre de symboles sauvés: %1\r"
                       "Dossier de sauvegarde: %2\r\rConsulter le Journal pour plus de détails.")
                        .arg(QString::number(files.written), folder),
                    MessageKind::Information);
    // The test comes first, since calling an empty std::function throws.
    journal().Terminer(!showJournal || showJournal());
}

// The order must match the values of PictureSize::Side, because exportPictures() uses the side as
// an index: width is 0, height 1 and longer 2. The radio buttons take their captions from the same
// list, so they agree with the report.
QStringList pictureSideCaptions()
{
    return {tr("Largeur ( X )"), tr("Hauteur ( Y )"), tr("Taille maximale")};
}

void exportPictures(const EditorHost& host, const TSetFolio& folios, const QString& folder,
                    PictureSize size)
{
    const FolioDocument& document = host.document();
    beginJournalReport(document.FileName, tr("Export PNG"));
    journal().Titre(tr("Création d'images au format PNG"));
    journal().SousTitre(tr("Paramètres"));
    journal().Texte(tr("Dossier: ") + folder);
    journal().Texte(tr("Folios exportés: ") + TexteSetFolioPublic(document, folios));
    // A size of 5000 with Side::longer reads "5000 pixels ( Taille maximale )" before translation.
    journal().Texte(tr("Taille de l'image: %1 pixels ( %2 )")
                        .arg(size.pixels)
                        .arg(pictureSideCaptions().at(int(size.side))));
    journal().SousTitre(tr("Listes des images générées"));
    writePngFiles(sheetsOf(document, folios), folder, size, host.previewOptions());
}

} // namespace

void addSymbolExport(const Form& page, EditorHost& host, std::function<bool()> showJournal)
{
    const auto target = addTargetFolder(page.group(tr("Dossier de sauvegarde:")), host, "Edit1",
                                        tr("Sélectionner le dossier de sauvegarde"));
    const auto naming = page.group(tr("Utiliser pour le nom des fichiers:"))
                            .radios("RGNom", {},
                                    {{SymbolFileName::reference, tr("Référence"), "RB1"},
                                     {SymbolFileName::value, tr("Valeur"), "RB2"},
                                     {SymbolFileName::sourceFile,
                                      tr("Nom du fichier d'origine ( si il existe )"), "RB3"}})
                            .set(SymbolFileName::sourceFile);

    const auto save = [&host, target, naming, showJournal] {
        // The folder is looked up at the click, not when the page is built, so a path chosen later
        // counts.
        if (const auto folder = existingFolder(*target))
            saveSymbols(host.document(), *folder, naming.value(SymbolFileName::sourceFile),
                        showJournal);
        else
            AfficherMessage(target->path() + tr(": Dossier inexistant"));
    };
    page.button("BtnSauver", tr("Sauver les symboles"), save, "document-save");
    // The tutorial videos are not shipped.
    page.button("BtnVid", tr("Vidéo : Plenor"), {}).enabled(false);
}

// `showJournal` must hold a function here: the click calls it without testing it first.
void addPngExport(const Form& page, EditorHost& host, FormDialog& dialog,
                  std::function<bool()> showJournal)
{
    using Side = PictureSize::Side;
    const FolioScope* scope =
        page.group(tr("Exporter"))
            .add(new FolioScope(host, dialog,
                                {.suffix = "P", .key = "setfolioP", .required = false}));
    const auto target =
        addTargetFolder(page.group(tr("Dossier cible") + ' ' + tr("( 1 image = 1 folio )")), host,
                        "Edit3", tr("Sélectionner le dossier cible"));

    const Form size = page.group(tr("Taille de l'image"));
    const auto pixels =
        size.number("SNPng", tr("Taille"),
                    {.min = 100, .max = 20000, .value = 5000, .step = 1000, .unit = tr("pixels")});
    const QStringList captions = pictureSideCaptions();
    const auto side = size.radios("RGPng", {},
                                  {{Side::width, captions[0], "RBpngX"},
                                   {Side::height, captions[1], "RBpngY"},
                                   {Side::longer, captions[2], "RBpngD"}},
                                  Qt::Horizontal)
                          .set(Side::longer);

    const auto create = [=, &host] {
        // The checks stop at the first that fails, before the cursor changes or a report is
        // opened.
        if (!scope->validate(tr("Export PNG / Exporter")) || !validateControls(size) ||
            !VerifierDossierExiste(target->path()))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restored = qScopeGuard(QApplication::restoreOverrideCursor);
        // value() relies on the folder check above, since it throws when the optional is empty.
        exportPictures(host, scope->folios(), existingFolder(*target).value(),
                       {pixels.value(0), side.value(Side::longer)});
        journal().Terminer(showJournal());
    };
    page.button("BtnPng", tr("Créer les fichiers"), create, "document-export");
}

} // namespace quimbel
