#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "core/model/drawing/arc.h"

#include <optional>

namespace quimbel::plenor {

/// The circle drawn from a first click toward the pointer, along the nearest of eight directions:
/// through the first point across and upright, tangent to its row and column on a diagonal.
TArc circleToward(TPoint first, TPoint pointer);

/// Circles by two clicks, one undo step each.
class CircleTool : public HostedTool<SymbolHost> {
public:
    explicit CircleTool(SymbolHost& host);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { first_.reset(); }
    bool isBusy() const override { return first_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    std::optional<TPoint> first_;
    TArc ghost_;
};

} // namespace quimbel::plenor
