#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "symbol_editor/window/detection.h"

#include <memory>
#include <optional>

namespace quimbel::plenor {

class OutlineCornerDrag;

/// Splits an outline at the point clicked on its line, then drags the new corner while the
/// button is held: the split and the drag are one undo step.
class CornerInsertionTool : public HostedTool<SymbolHost> {
public:
    CornerInsertionTool(SymbolHost& host, const TDetection& filter);
    ~CornerInsertionTool() override;

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancel() override;
    bool isBusy() const override { return drag_ != nullptr; }
    QSet<const TVisible*> lifted() const override;
    void paintOverlay(const PaintContext& context) const override;

private:
    void split(int index, TPoint corner);
    void hover(const PointerEvent& event);

    const TDetection& filter_;
    std::optional<SymbolEdit> edit_;
    std::unique_ptr<OutlineCornerDrag> drag_;
};

} // namespace quimbel::plenor
