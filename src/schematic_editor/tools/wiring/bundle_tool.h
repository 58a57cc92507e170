/*
 * Declares the tool that lays parallel wires, with its whole progress held in one optional bundle.
 * That bundle decides whether the tool is busy, what a press does and whether anything is painted.
 */
#pragma once

#include "core/foundation/geometry/drawing_constraint.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/tools/wiring/wire_bundle.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Draws up to five parallel wires at once, such as the phases of a supply.
class BundleTool : public SchematicTool {
public:
    explicit BundleTool(SchematicHost& host) : HostedTool(host, SchematicMode::mPFilNew) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    bool key(const QKeyEvent& key, const PointerEvent& pointer) override;
    void cancel() override { bundle_.reset(); }
    bool isBusy() const override { return bundle_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    void start(const PointerEvent& event);
    void layRun();
    // Reads bundle_ unchecked, so callers make sure that a bundle exists.
    std::vector<TFilBus> wires() const;

    // Filled by start(), emptied by cancel() or a right press; laying a run keeps it.
    std::optional<TPFil> bundle_;
    DrawingConstraint constraint_;
};

} // namespace quimbel::zarvel
