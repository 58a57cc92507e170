#pragma once

#include "core/editor/host/extension.h"
#include "core/model/drawing/arc.h"
#include "core/model/symbol/parts/mini_drawing.h"
#include "core/model/text/text.h"

namespace quimbel::plenor {

/// The objects that the text, mini-drawing and arc tools place, kept with a window between uses:
/// each dialog starts from the last one placed or modified.
struct PlacingTemplates : Extension {
    /// A trigger figure, 4 mm square.
    static constexpr int miniDrawingSize = 400;

    PlacingTemplates();

    TTexte T1;
    TMiniDessin M1;
    TArc Arc1;
};

} // namespace quimbel::plenor
