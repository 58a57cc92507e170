#pragma once

#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Adds a junction, coloured as the options say, unless there is one at that very point.
void PlacerJonction(TSchema& schema, TJonction junction, const TFilBus* wire,
                    const TOption& options);

/// A click of the junction tool; the key "j" does the same in any tool.
void placeJunctionAt(SchematicHost& host, const PointerEvent& event);

class JunctionTool : public SchematicTool {
public:
    explicit JunctionTool(SchematicHost& host) : HostedTool(host, SchematicMode::mJonctionNew) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
};

} // namespace quimbel::zarvel
