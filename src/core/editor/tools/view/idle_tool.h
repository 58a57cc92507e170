#pragma once

#include "core/editor/tools/tool.h"

namespace quimbel {

class EditorHost;

/// What a window has when no tool is chosen.
class IdleTool : public HostedTool<EditorHost> {
public:
    explicit IdleTool(EditorHost& host) : HostedTool(host, TMode::mNul) {}

    void press(const PointerEvent& event) override;
};

} // namespace quimbel
