/*
 * Runs the conversion button from start to end. It checks the chosen drawings and layers, gathers
 * the options, opens a journal report, converts everything into one schematic in memory, settles
 * where to save it, then writes the optional texts workbook and the schematic. Missing or invalid
 * input stops the command before the report begins; an error while writing is recorded in the
 * report, ends it and is shown to the user.
 */
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/drawing.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/drawing_import/conversion_run.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/journal/choice_report.h"
#include "macro_importer/import/conversion_page.h"
#include "macro_importer/import/drawing_files_page.h"
#include "macro_importer/import/entity_selection_window.h"
#include "macro_importer/import/import_tab.h"
#include "macro_importer/options/bravik_options.h"
#include "macro_importer/window/main_window.h"

#include <QDir>
#include <QFileInfo>

// "Convertir": every checked drawing into one new schematic, then where to save it.

namespace quimbel::bravik {
namespace {

const QString defaultName = "Schéma importation DXF-DWG";
const QString schematicFilter = "Schéma Zarvel KVS|*.kvs";

// Writes the settings into the journal between `DebutListeChoix` and `FinListeChoix`. Checked
// layers are listed even when all layers will be used; the last line tells which of the two
// applies.
void reportChoices(QWidget* parameters, const QString& folder, const QStringList& files,
                   const QStringList& layers)
{
    DebutListeChoix();
    JournalChoixLigne(tr("Paramètres"), ChoiceLine::heading);
    JournalChoixDialogue(parameters);
    journal().LigneVide();
    JournalChoixLigne(tr("Liste des fichiers DXF à importer"), ChoiceLine::blueHeading);
    JournalChoixLigne(tr("Dossier des fichiers DXF / DWG"), ChoiceLine::page);
    JournalChoixLigne(folder);
    JournalChoixLigne(tr("Liste"), ChoiceLine::page);
    for (const QString& file : files)
        JournalChoixLigne(QFileInfo(file).fileName());
    if (!layers.isEmpty()) {
        JournalChoixLigne(tr("Calques"), ChoiceLine::heading);
        JournalChoixLigne(tr("Nombre: ") + QString::number(layers.size()));
        JournalChoixLigne(tr("Liste"), ChoiceLine::heading);
        for (const QString& layer : layers)
            JournalChoixLigne(layer);
    }
    JournalChoixLigne(tr("Option / Conversion / Choix des calques: "), ChoiceLine::heading);
    JournalChoixLigne(Option().Utiliser_TousLesCalques
                          ? tr("Inclure tous les calques")
                          : tr("Utiliser le choix de l'aperçu visible"));
    FinListeChoix(true);
}

// Puts the workbook beside the schematic under the same base name: /d/plan.kvs gives /d/plan.xlsx.
void writeTextsWorkbook(const ConversionResult& result, const QString& schematicPath)
{
    const QString path = QFileInfo(schematicPath).path() + "/" +
                         QFileInfo(schematicPath).completeBaseName() + ".xlsx";
    journal().Titre(tr("Génération du fichier XLSX des textes"), path);
    journal().Texte(tr("Nombre de texte: ") + QString::number(result.texts.records.size()));
    journal().LigneVide();
    const TextListOptions& options = Option().ListeTexte;
    writeWorkbook(textsWorkbook(result.texts.records, result.schematic->folioCount(),
                                {options.UnOngletParFolio, options.CodedeTri}),
                  path);
    if (options.OuvrirXLSX)
        OuvrirFichier(path);
}

// Closes the report itself, so the caller only has to return.
void abandon(const QString& path)
{
    journal().Titre(tr("Création et sauvegarde du schéma KVS"), tr("Abandon par l'utilisateur"));
    journal().Texte(path, clRed, fsBold);
    journal().Texte(tr("Ce fichier existe déjà"), clRed, fsBold);
    JournalAbandon();
    JournalBilan();
    journal().Terminer(false);
    journal().AfficherALaFin();
}

} // namespace

void ImportTab::BtnConvertirClick()
{
    const QStringList paths = files_->checkedFiles();
    if (paths.isEmpty()) {
        AfficherMessage(tr("Il faut sélectionner au minimum 1 fichier."));
        return;
    }
    ConversionOptions options;
    // A false result ends the command before the journal report is opened.
    if (!readOptions(options, true))
        return;
    const QStringList layers = files_->checkedLayers();
    // The checked layers matter only when the option to use all of them is off. Drawings without
    // layers pass with an empty list, and `options.import.layers` is then left as it was.
    if (!Option().Utiliser_TousLesCalques) {
        if (files_->hasLayers() && layers.isEmpty()) {
            AfficherMessage(tr("Il faut sélectionner au minimum un calque."));
            return;
        }
        if (files_->hasLayers())
            options.import.layers = LayerChoice(layers);
    }
    options.import.selection = entitySelection().LireSelection();

    beginJournalReport({}, tr("Importation DXF / DWG"));
    reportChoices(conversion_->panel(), files_->folder(), paths, layers);
    ConversionResult result = convertDrawings(paths, options, cad::readDrawing);
    // A reference into `result`, which must therefore outlive its uses.
    TSchema& schematic = *result.schematic;

    // A blank name is replaced in the page itself, because both ways of saving read it from there.
    if (conversion_->fileName().trimmed().isEmpty()) {
        conversion_->setFileName(defaultName);
        AfficherMessage(tr("Schéma KVS généré") + ": " + tr("Nom du fichier") + ": " + defaultName,
                        MessageKind::Information);
    }
    QString path;
    if (conversion_->saveBesideDrawings()) {
        // The typed extension is replaced: plan and plan.dxf both give plan.kvs. No file dialog is
        // shown on this path, so the overwrite question has to be asked here.
        path = QDir(files_->folder())
                   .filePath(QFileInfo(conversion_->fileName()).completeBaseName() + ".kvs");
        if (QFileInfo::exists(path) && !confirm(path + ": \r\r" + tr("Ce fichier existe déjà") +
                                                ".\r" + tr("Voulez vous l'écraser") + " ?")) {
            abandon(path);
            return;
        }
    } else {
        const auto chosen =
            chooseFileToSave(&window_, {tr("Convertir"), schematicFilter, settings_.DossierKVS,
                                        conversion_->fileName(), "kvs"});
        if (!chosen)
            return;
        path = *chosen;
    }
    // Remembered before writing, so the folder is offered next time even if the write fails. The
    // stored folder ends with a slash.
    settings_.SchemaCAD = QFileInfo(path).fileName();
    settings_.DossierKVS = QFileInfo(path).absolutePath() + "/";

    try {
        // Written before the schematic, so an error here leaves the schematic unwritten. Both
        // writes share one handler, which names the schematic's path.
        if (result.texts.generate)
            writeTextsWorkbook(result, path);
        // The active folio and the file name are set before the write, which takes the schematic
        // as it then stands.
        schematic.setActiveFolio(0);
        schematic.FileName = path;
        writeSchematic(schematic, path);
    } catch (const Error& error) {
        JournalErreurFatale(true, {path, error.message()});
        endJournalReport();
        AfficherMessage(error.message(), MessageKind::Error);
        return;
    }
    journal().Titre(tr("Importation DXF/DWG terminée avec succès"),
                    tr("Création et sauvegarde du schéma KVS: ") + path);
    journal().Texte(tr("Fichier: ") + path);
    journal().Texte_ActionSurFichier(tr("Ouvrir le schéma KVS: "), path);
    AfficherMessage(tr("Importation DXF/DWG terminée avec succès.") + "\r\r" +
                        tr("Création et sauvegarde du schéma KVS: ") + "\r" + path,
                    MessageKind::Information);
    // The report is ended before the file is handed over for opening.
    endJournalReport();
    if (conversion_->openSchematic())
        OuvrirFichier(path);
}

} // namespace quimbel::bravik
