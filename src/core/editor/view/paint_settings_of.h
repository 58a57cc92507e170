#pragma once

#include "core/render/paint_settings.h"

#include <functional>

namespace quimbel {

struct EditorOptions;

/// The colours and the display choices of the options, as painters take them.
PaintSettings paintSettingsOf(const EditorOptions& options);

/// Fills the settings that the program's own painters take from its options, such as the colours
/// of wires and junctions, whose entries in the table only the program knows.
using OwnPaintSettings = std::function<void(PaintSettings&, const EditorOptions&)>;
/// Called once at start, before anything is painted.
void setOwnPaintSettings(OwnPaintSettings fill);

} // namespace quimbel
