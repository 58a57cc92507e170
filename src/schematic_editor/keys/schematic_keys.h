#pragma once

#include "schematic_editor/commands/command_tags.h"

#include <QChar>

#include <optional>

namespace quimbel {
struct PointerEvent;
}

namespace quimbel::zarvel {

class SchematicHost;

/// The frame's command for which a character stands, if any.
std::optional<Cmd> commandOfCharacter(QChar character);

/// The characters that act on the wiring. False for any other.
bool runWiringCharacter(SchematicHost& host, QChar character, const PointerEvent& pointer);

} // namespace quimbel::zarvel
