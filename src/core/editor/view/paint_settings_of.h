#pragma once

#include "core/render/paint_settings.h"

namespace quimbel {

struct EditorOptions;

/// The colours and the display choices of the options, as painters take them.
PaintSettings paintSettingsOf(const EditorOptions& options);

} // namespace quimbel
