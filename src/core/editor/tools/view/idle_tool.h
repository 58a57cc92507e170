#pragma once

#include "core/editor/tools/tool.h"

namespace quimbel {

class CanvasHost;

/// What a window has when no tool is chosen.
class IdleTool : public HostedTool<CanvasHost> {
public:
    explicit IdleTool(CanvasHost& host) : HostedTool(host, TMode::mNul) {}

    void press(const PointerEvent& event) override;
};

} // namespace quimbel
