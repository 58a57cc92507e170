#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "core/model/drawing/curve.h"

namespace quimbel::plenor {

/// Bezier curves joined end to end, each shaped as an S between its two clicks: one undo step
/// per curve.
class CurveChainTool : public HostedTool<SymbolHost> {
public:
    static constexpr int defaultWidth = 20;

    explicit CurveChainTool(SymbolHost& host);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { drawing_ = false; }
    bool isBusy() const override { return drawing_; }
    void paintOverlay(const PaintContext& context) const override;

private:
    TCourbe ghost_;
    bool drawing_ = false;
};

} // namespace quimbel::plenor
