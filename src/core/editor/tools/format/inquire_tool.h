#pragma once

#include "core/editor/tools/format/object_info.h"
#include "core/editor/tools/tool.h"

namespace quimbel {

/// Describes what is under the pointer; a click makes a symbol and those linked to it blink.
class InquireTool : public HostedTool<EditorHost> {
public:
    InquireTool(EditorHost& host, TargetFinder<ObjectInfo> find);

    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void leave() override;

private:
    TargetFinder<ObjectInfo> find_;
};

} // namespace quimbel
