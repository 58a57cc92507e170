#pragma once

#include "core/foundation/geometry/drawing_constraint.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

#include <optional>

namespace quimbel::zarvel {

/// What a new cable definition does with the cables that already lie on its wires.
struct CableContinuation {
    bool agreed = false;
    const TDefCable* continued = nullptr; ///< The cable that it becomes a part of, if any.
};

/// Asks whether to go on when another cable lies on those wires, or on their nets when the options
/// say so.
CableContinuation checkCablesOnWires(const SchematicHost& host, const Wires& wires);

/// Draws a cable definition across wires, then opens its dialog: the drawing and OK are one undo
/// step, and Cancel leaves the document as it was before the drawing.
class CableTracingTool : public SchematicTool {
public:
    explicit CableTracingTool(SchematicHost& host)
        : HostedTool(host, SchematicMode::mDefCableTracerDefinir)
    {
    }

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { DefC1.reset(); }
    bool isBusy() const override { return DefC1.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    void start(TPoint point);
    void finish();

    std::optional<TDefCable> DefC1;
    DrawingConstraint constraint_;
};

/// Places copies of a cable defined beforehand: each takes the wires under it as its cores.
class CablePlacingTool : public SchematicTool {
public:
    CablePlacingTool(SchematicHost& host, TDefCable cable);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    void place();
    void turn();

    TDefCable DefC_mem;
    bool followsMouse_ = false;
};

/// "Définir && Placer un câble": the dialog, then the placing tool after OK.
void defineAndPlaceCable(SchematicHost& host);

} // namespace quimbel::zarvel
