#pragma once

#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

#include <optional>

namespace quimbel::zarvel {

enum class WireAction { Cut, Split, SplitAtJunction, Trim };

/// Acts on the wire at that point as one undo step, or says why it cannot.
void ActionConducteur(SchematicHost& host, const TFilBus& wire, TPoint point, WireAction action);

/// The pop-up of the four actions.
std::optional<WireAction> chooseWireAction(SchematicHost& host);

/// Its left button repeats the action chosen last.
class SplitWireTool : public SchematicTool {
public:
    explicit SplitWireTool(SchematicHost& host)
        : HostedTool(host, SchematicMode::mScinderConducteur)
    {
    }

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

private:
    std::optional<WireAction> ActionScinderConducteur;
};

} // namespace quimbel::zarvel
