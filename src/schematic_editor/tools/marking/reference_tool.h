#pragma once

#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Starts a folio reference on the end of a wire. Its dialog says how the arrival is placed.
class ReferenceTool : public SchematicTool {
public:
    explicit ReferenceTool(SchematicHost& host) : HostedTool(host, SchematicMode::mRenvoiNew) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

private:
    void PlacerRenvoiFolio(const PointerEvent& event);
};

/// Recomputes the texts of all the references, the names of their devices included.
void MenuActualiserRenvoiFolioTA(SchematicHost& host);

} // namespace quimbel::zarvel
