#pragma once

#include "core/output/sheet.h"
#include "core/render/paint_options.h"

namespace quimbel {

struct MetafileChoices {
    bool wmf = false;
    bool emf = false;
    bool filledBackground = false; ///< With the settings' background colour.
};

/// Writes the chosen metafiles of each sheet, and links them in the journal. The folder ends with
/// its separator. A failure is an Error.
void writeMetafiles(const Sheets& sheets, const QString& folder, MetafileChoices choices,
                    const PaintOptions& painting);

} // namespace quimbel
