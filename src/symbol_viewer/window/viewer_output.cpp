/*
 * Carries out the panel's output actions on the current symbols: printing the grid, checking
 * footprints and deleting a file. Printing and checking work on ListeCourante(), so they follow
 * whichever of the folder list or search results is on show. Deleting ends by rebuilding the
 * folder list.
 */
#include "symbol_viewer/window/viewer_window.h"

#include "core/editor/library/library_browser.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/output/print/symbol_grid_print.h"
#include "core/widgets/controls/number_field.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/printer/printer.h"
#include "symbol_viewer/actions/symbol_actions.h"
#include "symbol_viewer/footprints/footprint_check.h"

#include <QApplication>
#include <QPrinter>

namespace quimbel::ombrix {

namespace {

/// With no printer installed, the built-in one writes the PDF file that the user names.
bool choosePdfWhenNoPrinter(QWidget* owner, QPrinter& printer)
{
    if (ImprimantePresente())
        return true;
    const auto file = chooseFileToSave(
        owner, {.filter = QObject::tr("Document PDF") + "|*.pdf", .defaultSuffix = "pdf"});
    // Without a chosen file there is nowhere to print to; false makes ImprimerGrille() stop
    // silently.
    if (!file)
        return false;
    printer.setOutputFileName(*file);
    return true;
}

} // namespace

void TChild::ImprimerGrille()
{
    LireOptionsAffichage();
    QPrinter& printer = activePrinter();
    if (!choosePdfWhenNoPrinter(this, printer))
        return;
    printer.setDocName(LabDir2->text());
    SymbolGridCaptions captions{.withFolder = options_.Afficher.Dossier,
                                .withSize = options_.Afficher.Taille};
    // Printed names come from the same method as those on screen, so both carry the same folder
    // and number. With names off, the callback stays unset.
    if (options_.Afficher.Nom)
        captions.name = [this](int index, const TSymbole& symbol) {
            return TexteNomCellule(index, symbol);
        };
    try {
        printSymbolGrid(printer, ListeCourante(), std::max(1, perRow_->ValeurI()), captions);
    } catch (const Error& error) {
        AfficherMessage(error.message());
    }
}

void TChild::VerifierEmpreintes()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The qualification is needed: without it the name would find this method and not the free
    // function that does the check.
    ombrix::VerifierEmpreintes(
        {.footprintFolders = {OptionDossier.HP_RepEmp1, OptionDossier.HP_RepEmp2,
                              OptionDossier.HP_RepEmp3},
         .symbolRoot = DossierRacine(),
         .symbolFolder = browser_->Dossier(),
         .symbols = ListeCourante(),
         .withSurfaceMount = withSurfaceMount_->isChecked()});
    QApplication::restoreOverrideCursor();
}

void TChild::SupprimerSymbole(const QString& path)
{
    if (!deleteSymbolFile(path))
        return;
    // The browser must be refreshed first, because ChoisirSousDossier() copies its file list. It
    // also makes the folder list current, even if the symbol was deleted from the search results.
    browser_->refresh();
    ChoisirSousDossier();
}

} // namespace quimbel::ombrix
