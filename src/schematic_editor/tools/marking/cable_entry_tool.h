#pragma once

#include "core/foundation/geometry/drawing_constraint.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

#include <optional>

namespace quimbel::zarvel {

struct EntrySurroundings;

/// Draws a cable entry from a pin or a wire to a cable; a dialog then defines it.
class CableEntryTool : public SchematicTool {
public:
    explicit CableEntryTool(SchematicHost& host) : HostedTool(host, SchematicMode::mEntreCableNew)
    {
    }

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { Fil1.reset(); }
    bool isBusy() const override { return Fil1.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    bool mayStartAt(const PointerEvent& event) const;
    void start(const PointerEvent& event);
    void finish(const PointerEvent& event);

    std::optional<TFilBus> Fil1;
    DrawingConstraint constraint_;
};

/// What lies at the two ends of an entry of the active folio.
EntrySurroundings surroundingsOf(const SchematicHost& host, const PointerEvent& event,
                                 const TEntreCable& entry);

} // namespace quimbel::zarvel
