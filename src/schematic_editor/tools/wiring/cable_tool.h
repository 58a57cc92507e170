#pragma once

#include "core/foundation/geometry/drawing_constraint.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

#include <optional>

namespace quimbel::zarvel {

/// Draws a cable line, one straight or 45-degree segment per click, as one undo step.
class CableTool : public SchematicTool {
public:
    explicit CableTool(SchematicHost& host) : HostedTool(host, SchematicMode::mCableNew) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { Fil1.reset(); }
    bool isBusy() const override { return Fil1.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    void start(const PointerEvent& event);
    void lay();

    std::optional<TFilBus> Fil1;
    bool laid_ = false;
    DrawingConstraint constraint_;
};

} // namespace quimbel::zarvel
