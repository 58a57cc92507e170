#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/editing/drag.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/zone.h"
#include "symbol_editor/tools/moving/symbol_grip.h"

namespace quimbel::plenor {

/// A Bezier curve by an end or a control point, which follows the pointer, or whole by its line.
/// One undo step, like every other drag; a click that does not move leaves its handles shown.
class CurveDrag : public LiveDrag {
public:
    CurveDrag(SymbolHost& host, const TCourbe& curve, TPositionSD part, const PointerEvent& grab);

    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;
    Overlay afterDrop() const override;

private:
    TCourbe& curve_;
    const TCourbe start_;
    TPositionSD part_;
    TPoint reference_;
    VectorGrip grip_;
    QPointF grabbed_;
    bool moved_ = false;
};

/// A closed outline by a corner, by a side (its two corners move together) or whole.
class ZoneDrag : public LiveDrag {
public:
    ZoneDrag(SymbolHost& host, const Hit<TZoneDessin>& hit, const PointerEvent& grab);

    void move(const PointerEvent& event) override;

private:
    TZoneDessin& zone_;
    const TZoneDessin start_;
    TPositionSD part_;
    int corner_;
    TPoint reference_;
    VectorGrip grip_;
    QPointF grabbed_;
    bool moved_ = false;
};

} // namespace quimbel::plenor
