/*
 * Runs the three outputs of the main window: printer, PDF and PNG, all from the merged order of
 * folios. Each run first requires a valid project and a non-empty merged list, and checks the
 * folios before it writes anything. Printing and PDF also number the fields and load the wire
 * looks, which has to happen before the styles are built and the sheets drawn. The PNG run skips
 * both steps and passes the options on directly.
 */
#include "core/editor/dialogs/output/print/send_to_printer.h"
#include "core/editor/online/busy_cursor.h"
#include "core/editor/online/mail_dialog.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/output/pdf/pdf_job.h"
#include "core/widgets/dialog/file_chooser.h"
#include "project_printer/output/output_checks.h"
#include "project_printer/output/png_export.h"
#include "project_printer/window/main_window.h"

#include <QCheckBox>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

/// A negative height is that of the characters, not of their cell, which makes them larger.
constexpr double cellsPerCharacterHeight = 1 / 0.895;

const QString emptyPrintOrder = QObject::tr(
    "Onglet Fusion Schéma / Armoire : liste Fusion:\r\rCette liste est vide : Il n'y a donc "
    "aucun folio à imprimer.");

/// A PDF page has no unprintable margins: a folio fitted to the paper takes it whole, from the
/// corner of its page.
PrintStyle onPdfPage(PrintStyle style, bool negativeHeights)
{
    // Copies only the size and orientation; the other members of `TPage` keep their defaults, so
    // the printer's margins are not carried over.
    if (const std::optional<TPage> paper = style.fittedTo)
        style.fittedTo = TPage{.X = paper->X, .Y = paper->Y, .Orientation = paper->Orientation};
    style.fitRule = FitRule::PageCorner;
    // The coefficient is 1 / 0.895, about 1.117, so such texts come out nearly 12% larger.
    if (negativeHeights)
        style.painting.settings.CoefTexte = cellsPerCharacterHeight;
    return style;
}

} // namespace

// The quick tests come first, so the folios are checked only when there is something to output.
// The caller supplies the text for an empty list.
bool TChild::outputReady(const QString& emptyMessage)
{
    if (!ProjetValide())
        return false;
    if (state_.Fusion.LFusion.empty()) {
        AfficherMessage(emptyMessage);
        return false;
    }
    return checkFolios();
}

// Only the check for objects outside the folio can stop the run; the result of the font check is
// not used.
bool TChild::checkFolios()
{
    if (!VerifierObjetsHorsFolio(state_, {.schematic = optionSch_->detectsOutsideObjects(),
                                          .cabinet = optionArm_->detectsOutsideObjects()}))
        return false;
    VerifierPolicesFusion(state_);
    return true;
}

// The tables matter only when the schematic is in current colours and "printed differently". If
// they cannot be read the box is unticked and the run goes on with the normal looks. Call it
// before `printStyleOf()`, which reads both the box and the tables.
void TChild::loadPrintedWires()
{
    if (optionSch_->inCurrentColours() && optionSch_->printsDifferently() &&
        !ChargerTablesFilsZarvel(wireTables_))
        optionSch_->stopPrintingDifferently();
}

// Changes the documents themselves, not just the output, hence the unsaved flags. They are
// combined with `||` so that a run that alters nothing does not erase an earlier unsaved change.
void TChild::numberFieldsInMergedOrder()
{
    const FieldNumbering numbering{.numero = numberFolios_->isChecked(),
                                   .nombre = countFolios_->isChecked()};
    if (!numbering.numero && !numbering.nombre)
        return;
    const ChangedFolios changed = numberInMergedOrder(state_.Fusion, state_.open(), numbering);
    state_.SchemaSale = state_.SchemaSale || changed.schema > 0;
    state_.ArmoireSale = state_.ArmoireSale || changed.armoire > 0;
}

PrintStyle TChild::printStyleOf(TNatureFolio nature) const
{
    const OptionTab& tab = nature == nfSchema ? *optionSch_ : *optionArm_;
    // The cabinet tab has no "print differently" box, so the schematic's setting is passed for
    // both natures.
    return sheetPrintStyle(tab.choices(), {.options = options_,
                                           .wires = wireTables_,
                                           .printDifferently = optionSch_->printsDifferently()});
}

void TChild::Imprimer()
{
    if (!outputReady(emptyPrintOrder))
        return;
    const MergedOrder order = mergedOrder(state_);
    // Collated copies require one layout for all sheets; the run is refused before any field is
    // renumbered.
    if (print_->collated() && !haveSameLayout(order.sheets)) {
        AfficherMessage(tr("Les folios à imprimer doivent avoir la même mise en page (Orientation, "
                           "Taille)\rpour l'utilisation de l'option: ") +
                        print_->collatedCaption() + ".");
        return;
    }
    loadPrintedWires();
    numberFieldsInMergedOrder();
    if (!print_->copiesValid())
        return;
    const PrintStyle schematic = printStyleOf(nfSchema);
    const PrintStyle cabinet = printStyleOf(nfArmoire);
    const FolioDocument* schematicDocument = state_.Sch.get();
    sendToPrinterInStyles(
        mergedPrintJobs(order, state_.Fusion.FileName, print_->copies(), print_->collated()),
        [&](const Sheet& sheet) -> const PrintStyle& {
            // Returns a reference to one of the two local styles, which therefore have to live
            // until `sendToPrinterInStyles()` returns.
            return sheet.document == schematicDocument ? schematic : cabinet;
        });
    // The numbering above may have changed texts that the previews show.
    redrawAll();
}

void TChild::GenererPDF()
{
    if (!outputReady(emptyPrintOrder))
        return;
    numberFieldsInMergedOrder();
    loadPrintedWires();
    const std::optional<QString> path = chooseFileToSave(
        this, {.filter = tr("Fichier Adobe PDF PDF|*.pdf"),
               .fileName = SansExtension(state_.Fusion.FichierSch.Fichier) + ".pdf",
               .defaultSuffix = "pdf"});
    if (!path)
        return;

    const PdfChoices choices = print_->pdfChoices();
    // The schematic's style is the default of the job; the entry added below under the cabinet
    // document replaces it for that document's sheets.
    PdfJob job{.sheets = mergedOrder(state_).sheets,
               .style = onPdfPage(printStyleOf(nfSchema), choices.negativeHeights),
               .settings = print_->pdfSettings(),
               .links = choices.links,
               .filePerFolio = choices.filePerFolio};
    job.documentStyles.emplace(state_.Arm.get(),
                               onPdfPage(printStyleOf(nfArmoire), choices.negativeHeights));
    const PdfOutcome outcome = writePdf(job, *path);
    print_->storePdfSettings();
    redrawAll();
    // With one file per folio only the first is opened, while the mail takes them all. Neither
    // happens if no file was written.
    if (choices.open && !outcome.files.isEmpty())
        OuvrirFichier(outcome.files.front());
    if (choices.mail && !outcome.files.isEmpty())
        sendFilesByMail(*path, outcome.files,
                        choices.filePerFolio ? tr("Les fichiers PDF des folios")
                                             : tr("Le fichier PDF du folio"));
}

void TChild::GenererPNG()
{
    if (!ProjetValide())
        return;
    if (state_.Fusion.LFusion.empty()) {
        AfficherMessage(emptyFileOrder());
        return;
    }
    const QString typed = png_->folderTyped();
    if (!dossierCible(typed))
        return;
    // No usable size ends the run, before the longer check of the folios.
    const std::optional<PictureSize> size = png_->size();
    if (!size)
        return;
    if (!checkFolios())
        return;
    // Declared after the checks, so that their messages appear without it, and named so that it
    // lasts until the function returns.
    const BusyCursor busy;
    // The report shows the folder as it was typed.
    const int failures = writeMergedPngFiles(mergedOrder(state_),
                                             {.folder = typed,
                                              .size = *size,
                                              .sideCaption = png_->sideCaption(),
                                              .projectFile = state_.Fusion.FileName},
                                             options_);
    // A single failure passes true here even if the user did not ask to see the journal.
    journal().TerminerFin(png_->showsJournal() || failures > 0);
    if (failures > 0)
        MessageBilanJournal(tr("Génération PNG"));
}

} // namespace quimbel::tessup
