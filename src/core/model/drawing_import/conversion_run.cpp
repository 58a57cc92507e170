/*
 * Turns a list of drawing files into one new schematic with a folio for each layout, and writes
 * the journal along the way. convertDrawings creates the result; a Conversion holding references
 * to it and to the options reads each file, imports its layouts and adds up the counts. The
 * closing steps work on the whole schematic, so they follow the last file: fonts and losses are
 * reported, colours and strokes are optionally changed, then the folio count is written and the
 * first folio made active.
 */
#include "core/model/drawing_import/conversion_run.h"

#include "core/formats/cad/drawing.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/drawing_import/drawing_importer.h"
#include "core/model/schematic/schematic.h"

#include <QFileInfo>

namespace quimbel {
namespace {

constexpr TColor reportGreen = TColor::rgb(0, 128, 0);
constexpr TPoint notePosition{600, 600};
constexpr int noteHeight = 600;

// The colour of the heading follows the ignored total alone. Entities out of range are counted
// apart and get their own warning.
void reportLayout(const cad::Drawing& drawing, int layout, const ImportReport& report)
{
    Journal& out = journal();
    // The layout's name is shown only when the drawing has others to tell it from.
    const bool several = drawing.layouts.size() > 1;
    const QString layoutLine = tr("Présentation (layout): ") + drawing.layouts[layout].name;
    if (report.ignoredTotal() != 0) {
        if (several)
            out.Texte(layoutLine, clRed, fsBold);
        out.Texte(QStringList{tr("Certains objets ( entités DXF/ DWG) de ce fichier DXF/DWG"),
                              tr("sont ignorés lors de l'importation")},
                  clRed, fsBold);
        out.Texte(tr("Liste et nombre des entités DXF/DWG ignorés: "), clBlack, fsBold);
        out.Texte(report.ignoredLines());
    } else {
        if (several)
            out.Texte(layoutLine, reportGreen, fsBold);
        out.Texte(tr("Toutes les entités DXF importées avec succès"), reportGreen, fsBold);
    }
    if (report.outOfRange != 0) {
        JournalAvertissement(true, {tr("Entités hors des limites d'un folio, non importées: ") +
                                    QString::number(report.outOfRange)});
    }
    out.LigneVide();
}

// Leaves a visible explanation on a folio that would otherwise be blank. addFolioCountLine later
// adds its last line, once the total is known.
void addEmptyLayoutNote(TSchema& schematic, int folio, const QString& path,
                        const cad::Drawing& drawing, int layout)
{
    TZoneTexte note(folio);
    note.Pos = notePosition;
    // The default font goes in first, since assigning it later would undo the height and colour
    // set below.
    note.Police = PoliceParDefaut();
    note.Police.Haut = noteHeight;
    note.Police.Color = clRed;
    note.Line = QStringList{
        path + ": ",
        tr("Nombre de présentation (layout): ") + QString::number(drawing.layouts.size()),
        tr("Présentation (layout): ") + drawing.layouts[layout].name,
        tr("Ce fichier DXF/DWG( ou ce(s) calque(s), ou cette présentation [layout] ) ne contient "
           "aucune entité DXF/DWG à convertir,"),
        tr("mais d'autres folios peuvent ne pas être vides. Vérifier."),
        tr("( Voir aussi l'option : Conversion / Lors de la conversion / Choix des calques )"),
    };
    schematic.ListZt.push_back(std::move(note));
}

// Carries the options and the growing result through the files. Both are held by reference and
// must outlive it.
class Conversion {
public:
    Conversion(const ConversionOptions& options, ConversionResult& result)
        : options_(options), result_(result)
    {
    }

    void convertFile(const QString& path, const DrawingReader& read)
    {
        journal().Titre(tr("Importation du fichier"), path);
        cad::Drawing drawing;
        // Only Error is caught: the file is reported and adds no folio, and the run goes on.
        // Another type of exception ends the whole conversion.
        try {
            drawing = read(path);
        } catch (const Error& error) {
            JournalErreurImportante(true, {path, error.message()});
            return;
        }
        for (int layout = 0; layout < int(drawing.layouts.size()); ++layout)
            convertLayout(path, drawing, layout);
    }

private:
    void convertLayout(const QString& path, const cad::Drawing& drawing, int layout)
    {
        TSchema& schematic = *result_.schematic;
        // The count before this folio is added serves as its zero-based index: with three folios
        // present, objects get index 3 and the journal shows 4.
        const int folio = schematic.folioCount();
        journal().Texte(tr("Folio: ") + QString::number(folio + 1), clBlack, fsBold);

        DrawingImporter importer(drawing, options_.import, schematic, folio);
        // The harvest must be attached before the import, which fills it as texts are converted.
        importer.harvestTexts(result_.texts, path);
        const ImportReport report = importer.importLayout(layout);
        // Totals run over all layouts and files; the ignored one decides on the closing warning in
        // convertDrawings.
        result_.ignoredEntities += report.ignoredTotal();
        result_.skippedEntities += report.outOfRange;
        reportLayout(drawing, layout, report);

        const bool several = drawing.layouts.size() > 1;
        // A lone layout lends its folio the file name without the directory; several layouts use
        // their own names, as the file name would be the same for all.
        const QString name = several ? drawing.layouts[layout].name : QFileInfo(path).fileName();
        // Runs after the import, when the folio's objects are already in the schematic; its answer
        // decides whether the note is needed.
        const ImportedFolio made = appendImportedFolio(schematic, folio, options_.format, name);
        if (made.empty)
            addEmptyLayoutNote(schematic, folio, path, drawing, layout);
    }

    const ConversionOptions& options_;
    ConversionResult& result_;
};

void reportMissingFonts(const QStringList& fonts)
{
    if (fonts.isEmpty())
        return;
    JournalAvertissement(true, {tr("Certaines polices DXF sont absentes"),
                                tr("et sont remplacées par: Arial.TTF.")});
    journal().LigneVide();
    journal().Texte(tr("Liste des polices DXF absentes: "), clBlack, fsBold);
    journal().Texte(fonts);
}

} // namespace

ConversionResult convertDrawings(const QStringList& paths, const ConversionOptions& options,
                                 const DrawingReader& read)
{
    ConversionResult result;
    result.schematic = std::make_unique<TSchema>();
    // Set before the first file, because the importer checks this flag for each text and records
    // nothing while it is false.
    result.texts.generate = options.recordTexts;
    Conversion conversion(options, result);
    for (const QString& path : paths) {
        // A folder or a path that does not exist is passed over, with no title in the journal and
        // no folio.
        if (QFileInfo(path).isFile())
            conversion.convertFile(path, read);
    }

    // The list is shared by all files, so it is complete only here.
    reportMissingFonts(result.texts.missingFonts);
    if (result.ignoredEntities != 0)
        JournalAvertissement(true, {tr("Certaines entités DXF n'ont pas été importées."),
                                    tr("Voir le détail par fichier DXF importés")});
    TSchema& schematic = *result.schematic;
    if (options.blackOutlines)
        schematic.ListDst.ModifierCouleur(clBlack);
    if (options.blackTexts)
        schematic.ListT.ModifierCouleur(clBlack);
    if (options.optimise)
        optimiseConversion(schematic, options.tolerances);
    // Has to follow the loop, as the line states the final number of folios.
    addFolioCountLine(schematic);
    schematic.setActiveFolio(0);
    return result;
}

// Adds to every text zone in the schematic, and each call adds another line, so it should run once
// per conversion.
void addFolioCountLine(TSchema& schematic)
{
    for (TZoneTexte& zone : schematic.ListZt)
        zone.Line << tr("Nombre de folios dans ce schéma KVS: ") +
                         QString::number(schematic.folioCount());
}

void optimiseConversion(TSchema& schematic, const MergeTolerances& tolerances)
{
    Journal& out = journal();
    // Counts only the drawings that are lines, for the subtitle and the early exit below; the
    // figures before and after come from the merge itself.
    const int lines = int(std::ranges::count_if(
        schematic.ListDst, [](const TDessinDsT& drawing) { return drawing.IsLigne(); }));
    out.LigneVide();
    out.SousTitre(tr("Optimisation de l'aperçu KVS"),
                  QString::number(lines) + " " + tr("Segments"));
    // Without a line there is nothing to merge, and the report ends with that message.
    if (lines == 0) {
        out.Texte(tr("Aucun trait dans ce fichier: Aucune optimisation"));
        return;
    }
    const std::optional<MergeCounts> counts = mergeStrokes(schematic.ListDst, tolerances);
    out.Texte(tr("Nombre de traits avant: ") + QString::number(counts->before));
    out.Texte(tr("Nombre de traits après: ") + QString::number(counts->after));
    out.Texte(tr("Soit une réduction de: ") + ReelEnTexte(1, counts->reduction()) + "%");
}

} // namespace quimbel
