#pragma once

#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/generation/generation_settings.h"

// The live preview of the generation dialog: the run itself, on a small schematic of its own.

namespace quimbel {

/// The most terminals that the automatic preview shows, from the lowest number on.
inline constexpr int maxPreviewTerminals = 60;

struct StripPreviewRun {
    QString title;
    QStringList unavailable; ///< "Aperçu non disponible" and why; then `sketch` holds nothing.
    QStringList warning;     ///< Two lines, shown over the drawing.
    bool warningRepeated = false; ///< Also in the full preview.
    /// One folio with the strip, its links and their numbers.
    TSchema sketch;

    bool available() const { return unavailable.isEmpty(); }
};

/// Never changes the document nor the journal; wrong options only make it unavailable.
StripPreviewRun previewStrip(const TSchema& document, const StripGenerationSettings& settings);

} // namespace quimbel
