#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/editing/drag.h"
#include "symbol_editor/tools/moving/symbol_grip.h"

#include <vector>

namespace quimbel::plenor {

/// The corner at which outlines meet: every one of them follows the snapped pointer with that
/// end. Corner insertion drags the corner that it made in its own undo step.
class OutlineCornerDrag : public LiveDrag {
public:
    OutlineCornerDrag(SymbolHost& host, TPoint corner, const PointerEvent& grab,
                      const QString& operation);

    void move(const PointerEvent& event) override;

private:
    std::vector<TContour*> outlines_; ///< Each turned so that the corner is its `A2`.
    QPointF grabbed_;
    bool moved_ = false;
};

/// A whole outline, by the constrained vector; the outlines joined to its ends stretch to follow.
class OutlineLineDrag : public LiveDrag {
public:
    OutlineLineDrag(SymbolHost& host, int index, const PointerEvent& grab);

    void move(const PointerEvent& event) override;

private:
    TContour& outline_;
    const TContour start_;
    std::vector<std::pair<TContour*, TPoint>> joined_; ///< With where their joined end was.
    VectorGrip grip_;
};

/// An arc: by an end its start or end angle turns, by 5 degrees; by its line it moves whole.
class ArcDrag : public LiveDrag {
public:
    ArcDrag(SymbolHost& host, const TArc& arc, TPositionSD part, const PointerEvent& grab);

    void move(const PointerEvent& event) override;

private:
    TArc& arc_;
    const TArc start_;
    TPositionSD part_;
    VectorGrip grip_;
    QPointF grabbed_;
    bool moved_ = false;
};

} // namespace quimbel::plenor
