#pragma once

#include "core/model/drawing_import/import_settings.h"
#include "core/model/drawing_import/text_records.h"
#include "core/model/text/text.h"

#include <optional>

namespace quimbel {

namespace cad {
struct Drawing;
struct Placement;
struct Text;
} // namespace cad

struct TextContext {
    const cad::Drawing& drawing;
    const DrawingImportSettings& settings;
    int folio = 0;
    TextHarvest* harvest = nullptr; ///< Gathers the missing fonts; null for none.
};

/// One text of the folio; nothing for a text of blanks. A point beyond a folio is OutOfRange.
std::optional<TTexte> convertText(const cad::Text& text, const cad::Placement& placement,
                                  const TextContext& context);

} // namespace quimbel
