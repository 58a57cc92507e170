#pragma once

#include "core/model/drawing_import/import_settings.h"
#include "core/model/drawing_import/imported_folio.h"
#include "core/model/drawing_import/stroke_merge.h"
#include "core/model/drawing_import/text_records.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace quimbel {

class TSchema;

namespace cad {
struct Drawing;
}

/// What the page "Paramètres" chooses for a conversion.
struct ConversionOptions {
    DrawingImportSettings import;
    ImportedFolioFormat format;
    bool blackOutlines = false; ///< "Mettre les contours en noir".
    bool blackTexts = false;    ///< "Mettre les textes en noir".
    bool optimise = false;      ///< "Optimiser après la conversion".
    MergeTolerances tolerances;
    bool recordTexts = false; ///< For the workbook of the texts.
};

using DrawingReader = std::function<cad::Drawing(const QString& path)>;

struct ConversionResult {
    std::unique_ptr<TSchema> schematic;
    TextHarvest texts;
    int ignoredEntities = 0;
    int skippedEntities = 0; ///< For coordinates beyond a folio.
};

/// Converts each layout of each drawing, in order, into one folio of a new schematic, and reports
/// each step to the journal. A file that cannot be read is reported and the next one runs.
ConversionResult convertDrawings(const QStringList& paths, const ConversionOptions& options,
                                 const DrawingReader& read);

/// The line that the text zones of the folios of empty layouts end with.
void addFolioCountLine(TSchema& schematic);

/// Merges the strokes of a converted schematic, with its report in the journal.
void optimiseConversion(TSchema& schematic, const MergeTolerances& tolerances);

} // namespace quimbel
