#pragma once

#include "cabinet_editor/options/options.h"
#include "core/render/paint_context.h"

namespace quimbel::mokran {

/// How a preview, a block's picture or an export paints cabinet objects outside a window.
struct CabinetPreviewContext {
    ViewTransform view;
    PaintOptions options;
};

/// At a zoom in percent, 100 giving one device unit per model unit, with the model's (0, 0) at
/// the device's; on the options' background, in the objects' own colours.
CabinetPreviewContext InitialiserContexteApercuMK(double zoom,
                                                  const TOption& options = OptionsCourantes);

/// The colours of pins and mini drawings and the square ends of pins, from the options.
void ReinitialiserEtatDessinMK(PaintSettings& settings, const TOption& options = OptionsCourantes);

} // namespace quimbel::mokran
