#pragma once

#include "core/editor/tools/pointer_event.h"

namespace quimbel::plenor {

/// Follows the pointer with an anchor that was grabbed some pixels away from it: snapped, by
/// 0.01 mm with Shift, along its row with Ctrl and its column with Alt. It stays put until the
/// pointer has really moved, so that a mere click changes nothing.
class SymbolGrip {
public:
    SymbolGrip(TPoint anchor, const PointerEvent& grab);

    TPoint start() const { return start_; }
    TPoint follow(const PointerEvent& event);
    /// Without the Ctrl and Alt rules.
    TPoint followFree(const PointerEvent& event);

private:
    bool hasMoved(const PointerEvent& event);

    TPoint start_;
    QPointF grabbed_;
    QPointF offset_;
    bool moved_ = false;
};

/// The same for a move by a vector: from the snapped point of the grab to the pointer's, with
/// Ctrl keeping it horizontal and Alt vertical.
class VectorGrip {
public:
    explicit VectorGrip(const PointerEvent& grab);

    TPoint follow(const PointerEvent& event);

private:
    TPoint start_;
    QPointF grabbed_;
    bool moved_ = false;
};

} // namespace quimbel::plenor
