#pragma once

#include "core/editor/tools/tool.h"

#include <optional>

namespace quimbel {

class CanvasHost;

/// Drags the sheet inside the window, with the left button or the middle one.
class HandTool : public HostedTool<CanvasHost> {
public:
    explicit HandTool(CanvasHost& host) : HostedTool(host, TMode::mMain) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;

protected:
    bool isDragging() const { return last_.has_value(); }

private:
    std::optional<QPoint> last_;
};

} // namespace quimbel
