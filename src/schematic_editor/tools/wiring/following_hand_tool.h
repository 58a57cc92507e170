#pragma once

#include "core/editor/tools/view/hand_tool.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// The hand, which in a schematic also follows folio references.
class FollowingHandTool : public HandTool {
public:
    explicit FollowingHandTool(SchematicHost& host) : HandTool(host), host_(host) {}

    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

private:
    SchematicHost& host_;
};

} // namespace quimbel::zarvel
