#pragma once

#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Continues the row that the last two cable entries begin: same step, next number.
class CableEntryRepeat : public Extension {
public:
    explicit CableEntryRepeat(SchematicHost& host) : host_(host) {}

    /// Adds one entry. Those of an unbroken run are one undo step.
    void repeat();

    void documentChanged() override { running_ = false; }

private:
    SchematicHost& host_;
    bool running_ = false;
};

} // namespace quimbel::zarvel
