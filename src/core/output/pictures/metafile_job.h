#pragma once

#include "core/formats/cad/drawing.h"
#include "core/output/sheet.h"
#include "core/render/paint_options.h"

class QPainter;

namespace quimbel {

struct MetafileChoices {
    bool wmf = false;
    bool emf = false;
    bool filledBackground = false; ///< With the settings' background colour.
};

/// The page with the gap of 4 mm around it that parts it from the model's origin, at `scale`
/// units of the device for one of the model.
QSize metafileSize(const TFolio& folio, double scale);

/// Paints the folio as its metafiles show it, from the model's origin.
void paintMetafile(QPainter& painter, const Sheet& sheet, double scale,
                   const PaintOptions& painting, bool filledBackground);

/// The folio in tenths of a millimetre.
cad::Drawing folioMetafile(const Sheet& sheet, const PaintOptions& painting, bool filledBackground);

/// Writes the chosen metafiles of each sheet, and links them in the journal. The folder ends with
/// its separator. A failure is an Error.
void writeMetafiles(const Sheets& sheets, const QString& folder, MetafileChoices choices,
                    const PaintOptions& painting);

} // namespace quimbel
