#pragma once

#include "core/formats/cad/drawing.h"
#include "core/output/sheet.h"
#include "core/render/paint_options.h"

namespace quimbel {

struct MetafileChoices {
    bool wmf = false;
    bool emf = false;
    bool filledBackground = false; ///< With the settings' background colour.
};

/// The sheet as a vector drawing of its page, with the gap around it that parts it from the
/// model's origin.
cad::Drawing recordedSheet(const Sheet& sheet, const PaintOptions& painting, bool filledBackground);

/// Writes the chosen metafiles of each sheet, and links them in the journal. The folder ends with
/// its separator. A failure is an Error.
void writeMetafiles(const Sheets& sheets, const QString& folder, MetafileChoices choices,
                    const PaintOptions& painting);

} // namespace quimbel
