#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "core/foundation/geometry/drawing_constraint.h"
#include "core/model/drawing/contour.h"

#include <optional>

namespace quimbel::plenor {

/// Outlines joined end to end: each click adds a segment from the last corner, one undo step
/// each. Shift forces 45 degrees; Ctrl and Alt keep the last corner's row or column.
class OutlineChainTool : public HostedTool<SymbolHost> {
public:
    explicit OutlineChainTool(SymbolHost& host);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { corner_.reset(); }
    bool isBusy() const override { return corner_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    TPoint nextCorner(const PointerEvent& event);

    std::optional<TPoint> corner_; ///< The last corner of the chain under way.
    TContour ghost_;
    DrawingConstraint constraint_;
};

} // namespace quimbel::plenor
