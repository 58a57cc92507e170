#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "core/model/drawing/zone.h"

namespace quimbel::plenor {

/// A closed outline, corner by corner. A click on a corner already placed, key F or the last
/// corner allowed closes it, as one undo step; an outline left unclosed is never added.
class ClosedOutlineTool : public HostedTool<SymbolHost> {
public:
    static constexpr int maxCorners = 200;
    static constexpr int minCorners = 3;

    explicit ClosedOutlineTool(SymbolHost& host);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    bool key(const QKeyEvent& key, const PointerEvent& pointer) override;
    void cancel() override;
    bool isBusy() const override { return !zone_.LPt.empty(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    void addCorner(TPoint corner);
    /// Refused, with a message, below three corners.
    void close();

    TZoneDessin zone_;
    TPoint pointer_;
};

} // namespace quimbel::plenor
