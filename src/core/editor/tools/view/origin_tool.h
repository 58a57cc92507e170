#pragma once

#include "core/editor/tools/tool.h"

namespace quimbel {

class CanvasHost;

/// Moves the point from which the rulers and the status bar count.
class OriginTool : public HostedTool<CanvasHost> {
public:
    explicit OriginTool(CanvasHost& host) : HostedTool(host, TMode::mChangerOrigine) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
};

} // namespace quimbel
