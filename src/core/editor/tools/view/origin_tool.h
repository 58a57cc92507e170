#pragma once

#include "core/editor/tools/tool.h"

namespace quimbel {

class EditorHost;

/// Moves the point from which the rulers and the status bar count. It is saved with the document,
/// so moving it is an undo step.
void ChangerOrigine(EditorHost& host, TPoint origin);

class OriginTool : public HostedTool<EditorHost> {
public:
    explicit OriginTool(EditorHost& host) : HostedTool(host, TMode::mChangerOrigine) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
};

} // namespace quimbel
