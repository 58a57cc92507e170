#pragma once

#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Numbers a wire. The left button repeats the number of its net, if it has one; otherwise, and
/// with the right button, a dialog defines it.
class NumberTool : public SchematicTool {
public:
    explicit NumberTool(SchematicHost& host) : HostedTool(host, SchematicMode::mNumeroNew) {}

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

private:
    void PlacerNumero(const TFilBus* wire, TPoint point, bool automatic);
    /// Empty when a number may stand there.
    QString obstacleAt(TPoint point) const;
};

} // namespace quimbel::zarvel
