#pragma once

#include "core/model/drawing/drawing.h"
#include "core/model/text/text.h"

namespace quimbel {

class TFolio;

/// The lines and labels that draw a folio's frame. They are never stored.
struct FrameMarks {
    std::vector<TDessinDsT> LDst;
    std::vector<TTexte> LTex;
};

/// Those of the horizontal ruler come first.
FrameMarks frameMarks(const TFolio& folio);
FrameMarks horizontalRulerMarks(const TFolio& folio);
FrameMarks verticalRulerMarks(const TFolio& folio);

} // namespace quimbel
