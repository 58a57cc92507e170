#pragma once

#include "core/foundation/geometry/drawing_constraint.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

class SchematicPicker;

/// Draws a wire as a chain of segments. The whole chain is one undo step.
class WireTool : public SchematicTool {
public:
    explicit WireTool(SchematicHost& host) : HostedTool(host, SchematicMode::m1FilNew) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { route_.reset(); }
    bool isBusy() const override { return route_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    struct Route {
        TFilBus Fil1;                           ///< From the last corner to the bend,
        TFilBus Fil2;                           ///< and from there to the pointer.
        std::optional<TJonction> startJunction; ///< Placed along with the first segment.
        bool laid = false;
    };

    void start(const SchematicPicker& picker);
    void extend(const SchematicPicker& picker);
    void lay(std::span<const TFilBus> segments, std::optional<TJonction> endJunction);
    void aimAt(const PointerEvent& event);
    void showWhatIsUnder(const SchematicPicker& picker);

    const TFilBus* continuedWire(const SchematicPicker& picker) const;
    std::optional<TJonction> junctionDue(const SchematicPicker& picker, int width) const;

    std::optional<Route> route_;
    DrawingConstraint constraint_;
};

} // namespace quimbel::zarvel
