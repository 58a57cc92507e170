#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The information tool, the format painter and the image tool, on the cabinet's kinds.
void bindViewToolCommands(const Binder& bind);

} // namespace quimbel::mokran
