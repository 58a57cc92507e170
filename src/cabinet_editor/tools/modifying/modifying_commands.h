#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// "Modifier un objet": the pop-up of a mounted symbol under the right button, and the shared
/// dialogs of the texts, notes, pictures and drawings.
void bindModifyingCommands(const Binder& bind);

} // namespace quimbel::mokran
