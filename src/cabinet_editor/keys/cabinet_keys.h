#pragma once

#include "cabinet_editor/commands/command_tags.h"

#include <QChar>

#include <optional>

namespace quimbel {
struct PointerEvent;
}

namespace quimbel::mokran {

class CabinetHost;

/// The frame's command for which a character stands, if any.
std::optional<Cmd> commandOfCharacter(QChar character);

/// The characters that mean something of their own in a cabinet. True when the character was
/// taken, whether it acted or was refused.
bool runCabinetCharacter(CabinetHost& host, QChar character, const PointerEvent& pointer);

} // namespace quimbel::mokran
