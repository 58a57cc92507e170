#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The commands of the folio menu: each is one undo step, and a folio change is refused while an
/// action is under way.
void bindFolioCommands(const Binder& bind);

} // namespace quimbel::mokran
