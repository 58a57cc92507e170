#pragma once

#include "core/formats/cad/drawing.h"
#include "core/output/cad/cad_export_job.h"

#include <functional>

namespace quimbel {

/// Model units, hundredths of a millimetre, in one unit of the drawing.
inline constexpr double modelUnitsPerCadUnit = 1000;

/// A model point in the drawing, whose Y axis points up.
inline QPointF cadPointOf(QPointF model)
{
    return QPointF(model.x(), -model.y()) / modelUnitsPerCadUnit;
}

/// The drawing of one folio, on the layers of `job.option.LayerGestion` (not the multi-folio mode).
cad::Drawing cadDrawingOfFolio(const CadExportJob& job, int folio);

/// The drawing of the folios of the set, each on its own layers, at its own coordinates.
cad::Drawing cadDrawingOfFolios(const CadExportJob& job, const TSetFolio& folios);

/// The same drawing, handed to `take` a folio at a time as each is made (`CadBuilder::takePart`),
/// so that the whole never lies in memory. The part is `take`'s to change.
void cadDrawingOfFoliosInParts(const CadExportJob& job, const TSetFolio& folios,
                               const std::function<void(cad::Drawing&)>& take);

/// The drawing of sheets of several documents in one, each on its own layers with the job that
/// `jobOf` gives for its document, handed to `take` a folio at a time after `announce`.
void cadDrawingOfSheetsInParts(const Sheets& sheets, const CadJobOf& jobOf,
                               const std::function<void(const Sheet&)>& announce,
                               const std::function<void(cad::Drawing&)>& take);

/// `newName` is `oldName` with "-" for each "/", which a layer name cannot hold; tells whether
/// there was one.
bool LayerNameNonValide(const QString& oldName, QString& newName);

/// Reports the folio names and numbers of the set that a layer name cannot hold as they are,
/// under `title`, which names the kind of document where several share a report; empty: the
/// editors' title.
void ValiderLayerNameNomFolio(const FolioDocument& document, const TSetFolio& folios,
                              const QString& title = {});

} // namespace quimbel
