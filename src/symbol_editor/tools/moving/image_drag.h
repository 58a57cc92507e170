#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/editing/drag.h"
#include "symbol_editor/tools/moving/symbol_grip.h"

namespace quimbel::plenor {

/// The symbol's SVG image: moved from inside, resized by a side or a corner. A side stops short
/// of the opposite one; with kept proportions the other dimension follows.
class ImageDrag : public LiveDrag {
public:
    ImageDrag(SymbolHost& host, TPositionSD part, const PointerEvent& grab);

    void move(const PointerEvent& event) override;

private:
    void moveLeft(TPoint to);
    void moveTop(TPoint to);
    void moveRight(TPoint to);
    void moveBottom(TPoint to);
    /// With kept proportions, the height from the width, or the reverse.
    void heightFromWidth();
    void widthFromHeight();
    void resizeKeepingProportions(TPoint to);

    SymbolHost& host_;
    TImageSVG& image_;
    TPositionSD part_;
    TPoint topLeft_;     ///< At the grab.
    TPoint bottomRight_; ///< At the grab.
    SymbolGrip grip_;
};

} // namespace quimbel::plenor
