/*
 * Acts on the schematic and the table that the preview already holds, mostly after testing that
 * what the command needs is there and telling the user if not. A merge changes the strokes in
 * place and leaves the former list in `undoLines_`, which a new conversion also clears. The table
 * passes through three stages: `completeTable` defines it from a traced frame, `resizeTable`
 * changes its rows or columns, and `extractTable` writes it to a workbook.
 */
#include "core/formats/cad/flat/flattener.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/drawing_import/extracted_table.h"
#include "core/model/drawing_import/stroke_merge.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/widgets/dialog/file_chooser.h"
#include "macro_importer/import/conversion_page.h"
#include "macro_importer/import/drawing_files_page.h"
#include "macro_importer/import/import_tab.h"
#include "macro_importer/import/schematic_preview.h"
#include "macro_importer/import/table_window.h"
#include "macro_importer/options/bravik_options.h"
#include "macro_importer/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>

// The commands of the preview: saving it, merging its strokes, its table to extract and the
// conversion factor that fills a folio.

namespace quimbel::bravik {
namespace {

const QString previewFilter = "Schéma Zarvel KVS|*.kvs";
constexpr int millisecondsPerSecond = 1000;

QString notDrawn()
{
    return tr("Le tableau à extraire n'est pas tracé sur le schéma.");
}

} // namespace

// Writes the schematic as the preview holds it, merged strokes included, without converting the
// drawing again.
void ImportTab::savePreview()
{
    if (!previewBuilt_) {
        AfficherMessage(tr("Aucun aperçu KVS à sauver"));
        return;
    }
    // `completeBaseName` drops only the last extension: "plan.v2.dwg" proposes "plan.v2.kvs".
    const QString drawing = QFileInfo(files_->selectedPath()).completeBaseName();
    const auto path = chooseFileToSave(&window_, {tr("Sauver l'aperçu KVS sous..."), previewFilter,
                                                  settings_.DossierKVS, drawing + ".kvs", "kvs"});
    if (!path)
        return;
    TSchema& schematic = preview_->schematic();
    schematic.FileName = *path;
    try {
        writeSchematic(schematic, *path);
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

// Merges strokes in the preview's own list, within the two tolerances of the conversion page. It
// ends in one of two ways: finished, with an undo available, or stopped, with the preview made
// again from the file.
void ImportTab::optimise()
{
    TListDst& drawings = preview_->schematic().ListDst;
    const int lines = int(std::ranges::count_if(
        drawings, [](const TDessinDsT& drawing) { return drawing.IsLigne(); }));
    if (lines == 0) {
        AfficherMessage(tr("Aucun aperçu KVS à optimiser"));
        return;
    }
    // Both tolerances are checked before the cursor, the buttons or the undo list are touched, so
    // an early return has nothing to put back.
    for (TSaisieNombre* field : {&conversion_->distance(), &conversion_->slope()}) {
        if (!field->number()) {
            AfficherMessage(field->Hint() + ": " + tr("Valeur non valide"));
            return;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString caption =
        tr("Optimisation de l'aperçu KVS: ") + QString::number(lines) + " " + tr("Segments");
    optimisationResult_->setText(caption);
    // Cleared before each run, or a stop asked for last time would end this one at once.
    stopOptimisation_ = false;
    action("BtnStopper")->setEnabled(true);
    // A full copy, since `mergeStrokes` changes `drawings` itself.
    undoLines_ = drawings;
    QElapsedTimer clock;
    clock.start();
    const MergeTolerances tolerances{conversion_->distance().ValeurR(),
                                     double(conversion_->slope().ValeurI())};
    std::optional<MergeCounts> counts;
    {
        restartChronometer();
        // The wait window is modal: it carries the bar's "Stopper" while the strokes merge.
        const Progress waiting(caption,
                               {.withBar = false, .stop = [this] { stopOptimisation_ = true; }});
        // The callback is polled during the merge. Processing events lets a press on "Stopper"
        // arrive, and returning true then asks the merge to stop, in which case no counts come
        // back.
        counts = mergeStrokes(drawings, tolerances, [this] {
            QCoreApplication::processEvents();
            return stopOptimisation_;
        });
    }
    action("BtnStopper")->setEnabled(false);
    QApplication::restoreOverrideCursor();
    // A stopped merge may have changed part of the list, so the file is loaded and converted again
    // instead of keeping a half-merged result. The undo copy goes first, having nothing left to
    // serve.
    if (!counts) {
        undoLines_.clear();
        optimisationResult_->setText(tr("[ Optimisation stoppée ]"));
        files_->ChargerFichierCAD();
        ActualiserApercuKVS();
        return;
    }
    action("BtnAnnuler")->setEnabled(true);
    // The clock gives milliseconds: 2350 becomes 2.35 seconds. The division is done in double to
    // keep the fraction.
    const double seconds = double(clock.elapsed()) / millisecondsPerSecond;
    optimisationResult_->setText(
        QString::number(counts->before) + " => " + QString::number(counts->after) + ": " + " - " +
        ReelEnTexte(1, counts->reduction()).replace('.', decimalSeparator()) + "%" + "  ( " +
        ReelEnTexte(2, seconds).replace('.', decimalSeparator()) + " s )");
    preview_->refresh();
}

void ImportTab::undoOptimisation()
{
    // An empty list means there is no merge to undo.
    if (undoLines_.empty())
        return;
    // The whole list as it was before, so that the schematic is the very same one.
    TListDst& drawings = preview_->schematic().ListDst;
    drawings = undoLines_;
    // Emptied once restored, so that the same undo cannot run twice.
    undoLines_.clear();
    optimisationResult_->setText(tr("[ Annulation ]"));
    action("BtnAnnuler")->setEnabled(false);
    action("BtnStopper")->setEnabled(false);
    preview_->refresh();
}

// Called by the frame tool with the traced frame. The table takes its rows and columns from the
// frame, the strokes of the schematic and the detection option, then its window opens with the
// counts, ready for correction.
void ImportTab::completeTable(const TDessinDsT& frame)
{
    TTableauExtrait& table = preview_->table();
    table.definir(frame, preview_->schematic().ListDst, Option().Detection);
    tableWindow_->showCounts(table.NbLigne, table.NbColonne);
    preview_->refresh();
    tableWindow_->show();
    tableWindow_->raise();
}

// Receives a new count from the table window, `rows` telling which of the two it is. Only the
// lines of that direction are placed again; the others stay where they are.
void ImportTab::resizeTable(bool rows, int count)
{
    TTableauExtrait& table = preview_->table();
    if (!table.Defini) {
        AfficherMessage(notDrawn(), MessageKind::Information);
        return;
    }
    if (rows) {
        table.NbLigne = count;
        table.PlacerLigneH();
    } else {
        table.NbColonne = count;
        table.PlacerLigneV();
    }
    preview_->refresh();
}

void ImportTab::extractTable()
{
    const TTableauExtrait& table = preview_->table();
    if (!table.Defini) {
        AfficherMessage(notDrawn(), MessageKind::Information);
        return;
    }
    // A defined table can still have inner lines outside its frame, so this is tested separately
    // before a file name is asked for.
    if (!table.Valide()) {
        AfficherMessage(tr("Le tableau à extraire est non valide: ") + "\r" +
                            tr("Certaines lignes internes sont hors cadre."),
                        MessageKind::Information);
        return;
    }
    // The whole file name is kept and extended, so "plan.dwg" proposes "plan.dwg.xlsx" in the
    // drawing's own folder.
    const QFileInfo drawing(files_->selectedPath());
    const auto path =
        chooseFileToSave(&window_, {tr("Extraire le tableau tracé"), "XLSX|*.xlsx",
                                    drawing.absolutePath(), drawing.fileName() + ".xlsx", "xlsx"});
    if (!path)
        return;
    try {
        // Extraction and writing share one try block, so an `Error` from either is shown and the
        // return below keeps the file from being opened.
        writeWorkbook(table.Extraire(preview_->schematic().ListT,
                                     sheetNameFrom(tr("Tableau - ") + drawing.fileName())),
                      *path);
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
        return;
    }
    if (Option().OuvrirXLS)
        OuvrirFichier(*path);
}

// Works out the factor at which the layout in view fills the active folio, and puts it in the
// field only if the field's bounds accept it. Otherwise the field keeps its value and a message
// says so.
void ImportTab::BtnDAutoClick()
{
    const QString title = tr("Calcul automatique du facteur de conversion [ Dessin ]: ");
    const cad::Drawing* drawing = files_->drawing();
    if (!drawing) {
        AfficherMessage(title + "\r\r" + tr("Calcul impossible : Aucun fichier sélectionné."),
                        MessageKind::Information);
        return;
    }
    // Shown once in the life of the tab, and only when there is a drawing to calculate from.
    if (!autoFactorNoticeShown_) {
        autoFactorNoticeShown_ = true;
        AfficherMessage(title + "\r\r" + tr("Le schéma va alors occuper le folio entier.") +
                            "\r\r" + tr("Mais attention, les conducteurs et les symboles") + "\r" +
                            tr("peuvent alors ne plus être sur la grille au pas de 4 mm.") +
                            "\r\r" + tr("A vous donc de voir si ce facteur de conversion") + "\r" +
                            tr("calculé automatiquement convient finalement ou pas."),
                        MessageKind::Information);
    }
    const QRectF extents =
        cad::Flattener(*drawing).flatten(drawing->layouts[files_->layout()]).extents;
    const TFolio* folio = preview_->schematic().FolioActif();
    // Stays empty without an active folio or when the drawing has no width or height, which also
    // avoids a division by zero.
    std::optional<int> factor;
    if (folio && extents.width() > 0 && extents.height() > 0)
        factor = std::min(int(std::lround(folio->DimTravail.X / extents.width())),
                          int(std::lround(folio->DimTravail.Y / extents.height())));
    TSaisieNombre& field = conversion_->drawingFactor();
    if (factor && *factor >= field.options().min && *factor <= field.options().max) {
        field.setValeurI(*factor);
        return;
    }
    AfficherMessage(tr("Paramètres") + ": \r\r" + tr("Paramètres") + " / " +
                        tr("Facteur de conversion") + ": \r" +
                        tr("Calcul automatique impossible pour ce fichier") + ".\r\r( " +
                        QFileInfo(files_->selectedPath()).fileName() + " )",
                    MessageKind::Information);
}

} // namespace quimbel::bravik
